#include "modes/rooms/TransformLogic.h"
#include "core/tools/Tools.h"
#include "host/armature/Armature.h"
#include "host/scene/Object.h"
#include "host/widgets/Text.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/maps/ZZZ_TransformData.h"
#include "world/WorldFixture.h"

using namespace NuroGame;
using nurotest::NoticeLog;

namespace {

class TransformLogicTest : public nurotest::WorldTest {
protected:
    static void SetUpTestSuite() {
        MakeRoot();
        nurotest::TableAssets assets(root->Path());
        ZZZ_TransformData row;
        row.Index = 4;
        row.during = Xfloat(2.0f);
        row.title = "transform_title";
        row.subtitle = "transform_subtitle";
        row.armaturefile = "Armatures/transform/transform";
        row.armature = "card";
        row.actionname = "loop";
        assets.Write(std::vector<ZZZ_TransformData>{row});
        assets.Write(std::vector<ModifyExcelData>{});
    }
    static void TearDownTestSuite() { DropRoot(); }

    TransformLogicTest() { notices.Watch(NoticeID::FRAME_CLOSE); }

    TransformLogic *Open(Args args) {
        host::Object *o = host::Templates::Instantiate("Prefabs/TransformFrame", nullptr);
        EXPECT_NE(o, nullptr);
        auto *t = o ? o->GetComponent<TransformLogic>() : nullptr;
        if (t)
            t->InitWithObjects(Tools::FRAME_ID_Transform, &args);
        return t;
    }

    NoticeLog notices;
};

TEST_F(TransformLogicTest, TheCardShowsItsTimeThenTheMiddleRunsBehindTheCoverAndTheWindowCloses) {
    int middle = 0, final = 0;
    double middleAt = -1, finalAt = -1;
    TransformLogic *t = Open(Args{Tools::FRAME_ID_Transform, 4, TransformLogic::Action([&] {
                                      ++middle;
                                      middleAt = host::Time::CurrentTime();
                                  }),
                                  TransformLogic::Action([&] {
                                      ++final;
                                      finalAt = host::Time::CurrentTime();
                                  })});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transformID, 4);
    EXPECT_EQ(t->state, 2);
    EXPECT_TRUE(t->content->ActiveSelf()) << "the card shows while it is revealed";
    EXPECT_EQ(t->title->GetText(), "transform_title");
    EXPECT_EQ(t->subtitle->GetText(), "transform_subtitle");
    ASSERT_EQ(t->armature_node->ChildCount(), 1u);
    auto *card = t->armature_node->Child(0)->GetComponent<host::Armature>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->LastAnimationName(), "loop");
    EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 100.0f);

    const double curtain = t->front->AnimationDuration("disappear");
    ASSERT_GT(curtain, 0);
    StepSeconds(curtain + 1.9);
    EXPECT_EQ(middle, 0) << "the card stays for its two seconds after the reveal";
    StepSeconds(0.3);
    EXPECT_EQ(middle, 1);
    EXPECT_NEAR(middleAt, curtain + 2.0, 0.05);
    EXPECT_EQ(final, 0);
    EXPECT_TRUE(notices.entries.empty());

    StepSeconds(2 * curtain + 0.1);
    EXPECT_EQ(final, 1);
    EXPECT_FALSE(t->content->ActiveSelf());
    EXPECT_NEAR(finalAt, 3 * curtain + 2.0, 0.05);
    EXPECT_EQ(notices.Ints(NoticeID::FRAME_CLOSE), (std::vector<std::vector<int>>{{Tools::FRAME_ID_Transform}}));
    StepSeconds(2);
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(final, 1);
}

TEST_F(TransformLogicTest, WithoutActionsOrRowTheWindowStillRunsAndCloses) {
    TransformLogic *t = Open(Args{Tools::FRAME_ID_Transform, 4});
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->middlecallback);
    StepSeconds(4);
    EXPECT_EQ(notices.Count(NoticeID::FRAME_CLOSE), 1u);

    TransformLogic *missing = Open(Args{Tools::FRAME_ID_Transform, 77, TransformLogic::Action()});
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(log.HasError("ZZZ_TransformData"));
    StepSeconds(2);
    EXPECT_EQ(notices.Count(NoticeID::FRAME_CLOSE), 2u);
}

} // namespace

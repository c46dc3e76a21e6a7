#include "world/map/LevelUI.h"
#include "../WorldFixture.h"
#include "core/progress/LevelModule.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/equipment/A_LevelStarData.h"
#include "tables/rows/texts/Configuration.h"

using namespace NuroGame;

namespace {

class LevelUITest : public nurotest::WorldTest {
protected:
    static void SetUpTestSuite() {
        MakeRoot();
        nurotest::TableAssets assets(root->Path());
        Configuration config;
        config.ConfigureID = 2;
        assets.Write(std::vector<Configuration>{config});
        assets.Write(std::vector<ModifyExcelData>{});
        assets.Write(std::vector<A_LevelStarData>{});
    }
    static void TearDownTestSuite() { DropRoot(); }

    LevelUI *Panel() {
        host::Object *o = host::Templates::Instantiate("Prefabs/WorldMapFrame", nullptr);
        EXPECT_NE(o, nullptr);
        return o ? o->GetComponentInChildren<LevelUI>(true) : nullptr;
    }
    // Which star copies show their lit image, left to right.
    static std::vector<bool> Lit(const LevelUI &panel) {
        std::vector<bool> out;
        host::Object *row = panel.starcontent.Get();
        for (size_t i = 0; row && i < row->ChildCount(); ++i) {
            host::Object *star = row->Child(i);
            if (star == panel.staritemtemp.Get())
                continue;
            out.push_back(star->ChildCount() > 0 && star->Child(0)->ActiveSelf());
        }
        return out;
    }
};

// The stars light one after another at a run's start, from the leftmost, while the row's earlier copies
// wait for their destruction at the end of the frame.
TEST_F(LevelUITest, TheRunStartLightsTheChosenStarsFromTheLeftmost) {
    struct Case {
        int highest, chosen;
        std::vector<bool> lit;
    };
    for (const Case &c : {Case{1, 1, {true}}, Case{3, 2, {true, true, false}}}) {
        LevelModule::Instance()->SetLevelStarMax(c.highest);
        LevelModule::Instance()->SetLevelStar(c.chosen);
        LevelUI *panel = Panel();
        ASSERT_NE(panel, nullptr);
        panel->UpdateStar(); // the row as the window first showed it
        panel->StartRoutine(panel->LightStar());
        StepSeconds(LevelUI::StarStep * static_cast<float>(c.highest + 1));
        EXPECT_FALSE(panel->lightingStar);
        EXPECT_EQ(Lit(*panel), c.lit) << c.highest << " stars, " << c.chosen << " chosen";
        host::Object::DestroyImmediate(panel->GetObject());
    }
}

} // namespace

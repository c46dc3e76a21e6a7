// Fight statistics per room and the overlay that lists them.
#include "../../kit/frame/WindowFixture.h" // NoticeLog
#include "base/registry/RootModule.h"
#include "compose/debug/AnalysisLogic.h"
#include "compose/debug/FightAnalysisModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/Tools.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/widgets/Text.h"
#include "support/HostFixture.h"

using namespace NuroGame;
using uitest::NoticeLog;

namespace {

class FightAnalysisTest : public nurotest::HostTest {
protected:
    // The modules hang off one static root that outlives a test, so it goes down here; the tests
    // count on starting without records.
    ~FightAnalysisTest() override { RootModule::DestroyInstance(); }
    static FightAnalysisModule &Analysis() { return *FightAnalysisModule::Instance(); }
};

TEST_F(FightAnalysisTest, RecordsSetAndAddPerRoomAndAnnounceEachChange) {
    NoticeLog updates(NoticeID::UPDATE_ANALYSIS);
    Analysis().Record(1, "kills", 3);
    Analysis().RecordAdd(1, "kills", 2);
    Analysis().RecordAdd(1, "damage", 12.5f); // missing reads as 0
    EXPECT_FLOAT_EQ(Analysis().GetRecord(1).at("kills"), 5);
    EXPECT_FLOAT_EQ(Analysis().GetRecord(1).at("damage"), 12.5f);
    EXPECT_TRUE(Analysis().GetRecord(0).empty()) << "another room is apart, and made empty on request";
    // One Record and two RecordAdd calls make three notices. The GetRecord reads above came before
    // this count, so reading announces nothing, even when it makes an empty room.
    EXPECT_EQ(updates.calls.size(), 3u);
    Analysis().Reset();
    EXPECT_TRUE(Analysis().analysis.empty());
}

TEST_F(FightAnalysisTest, TimersMeasureRealTimeAndAnEndWithoutStartCountsFromTheApplicationStart) {
    StepSeconds(1);
    Analysis().RecordTimeStart(0, "clear");
    // The start stamp lives in the same room map as the results, under the name with a leading
    // underscore. RecordTimeEnd writes the plain name.
    EXPECT_EQ(Analysis().GetRecord(0).count("_clear"), 1u);
    host::Time::SetTimeScale(0); // a pause does not stop the real clock
    StepSeconds(2);
    host::Time::SetTimeScale(1);
    Analysis().RecordTimeEnd(0, "clear");
    EXPECT_NEAR(Analysis().GetRecord(0).at("clear"), 2.0f, 0.05f);

    // No start was recorded for boss, so the start counts as 0 and the result is the full reading
    // of the real clock.
    Analysis().RecordTimeEnd(0, "boss");
    EXPECT_NEAR(Analysis().GetRecord(0).at("boss"), static_cast<float>(host::Time::RealtimeSinceStartup()), 0.05f);
}

TEST_F(FightAnalysisTest, TheOverlayListsRoomsUpToTheCurrentOneWithoutTimerStamps) {
    host::Object *o = host::Templates::Instantiate("Prefabs/AnalysisFrame", nullptr);
    auto *overlay = o ? o->GetComponent<AnalysisLogic>() : nullptr;
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->context);
    LevelModule::Instance()->SetCurrentRoom(-1);
    overlay->InitWithObjects(Tools::FRAME_ID_ANALYSIS, nullptr);
    EXPECT_EQ(overlay->context->GetText(), "统计数据:\n");

    LevelModule::Instance()->SetCurrentRoom(1);
    Analysis().RecordTimeStart(1, "clear");
    // Room 0 is written after room 1, yet the text lists it first: the overlay goes by room number
    // up to the current one. The window is not reopened, so the record changes have to refresh the
    // text by themselves.
    Analysis().Record(0, "kills", 4);
    Analysis().Record(1, "hp", 0.25f);
    Analysis().Record(2, "later", 1); // beyond the current room
    EXPECT_EQ(overlay->context->GetText(), "统计数据:\n房间:0:\nkills:4\n房间:1:\nhp:0.25\n");

    // Hidden, it no longer follows the records.
    o->SetActive(false);
    Analysis().Record(0, "kills", 5);
    EXPECT_EQ(overlay->context->GetText(), "统计数据:\n房间:0:\nkills:4\n房间:1:\nhp:0.25\n");
}

} // namespace

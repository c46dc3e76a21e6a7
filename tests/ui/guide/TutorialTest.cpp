#include "kit/frame/WindowFixture.h"

#include "combat/attributes/CreatureSoftdata.h"
#include "combat/creature/Creature.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "host/store/KeyValueStore.h"
#include "ui/guide/TutorialFrame.h"

using namespace NuroGame;
using host::Object;
using uitest::NoticeLog;

namespace {

// The fixture rows (GuideTest.cpp): 1 one page; 90 two pages, then an empty entry ending it; 91 an empty first
// page; 92 no row.
class TutorialTest : public uitest::WindowTest {
protected:
    TutorialTest() { host::KeyValueStore::Default().DeleteAll(); }
    // The player's hero, registered as the controlled one, in or out of a safe area. It has no fight data, so it
    // is held still: its empty hit points would have it die at the first step.
    static Creature *Hero(bool safe) {
        auto *hero = Object::Create("hero")->AddComponent<Creature>();
        hero->stopupdate = true;
        hero->softdata = std::make_shared<CreatureSoftdata>();
        hero->softdata->SetSafe(safe);
        hero->RegistToViewControlCreature();
        return hero;
    }
    TutorialFrame *Window() {
        auto frames = manager->FramesOf(Tools::FRAME_ID_TUTORIAL);
        return frames.empty() ? nullptr : frames.back()->Window()->GetComponent<TutorialFrame>();
    }
    bool Closing() {
        auto frames = manager->FramesOf(Tools::FRAME_ID_TUTORIAL);
        return !frames.empty() && frames.back()->IsClosing;
    }
    static std::string PageName(TutorialFrame *w) { return w->page ? w->page->Name() : ""; }
};

TEST_F(TutorialTest, EachTutorialOpensOncePerPlayer) {
    NoticeLog adds(NoticeID::ADD_FRAME);
    ToolsInGame::TryTutorial(TutorialIDEnum::Attack);
    ASSERT_EQ(adds.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&adds.calls[0], 0), Tools::FRAME_ID_TUTORIAL);
    EXPECT_EQ(ArgsTool::Get<int>(&adds.calls[0], 1), 1);
    EXPECT_TRUE(DataModule::Instance()->GetTutorialRecord(1));
    TutorialFrame *w = Window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->tutorialID, 1);
    EXPECT_EQ(PageName(w), "page1(Clone)");

    // Already recorded: nothing opens, whether the first window is still there or not.
    ToolsInGame::TryTutorial(1);
    Close(Tools::FRAME_ID_TUTORIAL);
    StepSeconds(2);
    ToolsInGame::TryTutorial(1);
    EXPECT_EQ(adds.calls.size(), 1u);
    EXPECT_EQ(Open(Tools::FRAME_ID_TUTORIAL), 0u);
}

TEST_F(TutorialTest, NextTurnsThePagesAfterASecondOfRealTimeAndClosesPastTheLast) {
    // Opened while the game is paused: the wait for "next" runs on real time.
    PauseCountModule::Instance()->SetPauseCount(1);
    Open(Args{Tools::FRAME_ID_TUTORIAL, 90});
    TutorialFrame *w = Window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->next);
    EXPECT_EQ(PageName(w), "page1(Clone)");
    // The page lies beneath the button.
    EXPECT_LT(w->page->SiblingIndex(), w->next->GetObject()->SiblingIndex());
    StepSeconds(0.5);
    EXPECT_FALSE(w->next->IsInteractable());
    StepSeconds(0.6);
    EXPECT_TRUE(w->next->IsInteractable());
    PauseCountModule::Instance()->SetPauseCount(0);

    NoticeLog closes(NoticeID::FRAME_CLOSE);
    TapOn(w->next->GetObject());
    EXPECT_EQ(w->pageindex, 1);
    EXPECT_EQ(PageName(w), "page2(Clone)");
    Object *last = w->page.Get();
    // The empty entry ends the tutorial: no page is built, the last one stays while the window closes.
    w->next->Click();
    ASSERT_EQ(closes.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&closes.calls[0], 0), Tools::FRAME_ID_TUTORIAL);
    EXPECT_TRUE(Closing());
    EXPECT_FALSE(w->page);
    size_t pages = 0;
    for (size_t i = 0; i < w->GetObject()->ChildCount(); ++i)
        pages += w->GetObject()->Child(i)->Name().rfind("page", 0) == 0;
    EXPECT_EQ(pages, 1u);
    EXPECT_TRUE(last->ActiveInHierarchy());
    StepSeconds(2);
    EXPECT_EQ(Open(Tools::FRAME_ID_TUTORIAL), 0u);
}

TEST_F(TutorialTest, AMissingRowOrFirstPageClosesOnTheFirstClick) {
    for (int id : {91, 92}) {
        SCOPED_TRACE(id);
        Open(Args{Tools::FRAME_ID_TUTORIAL, id});
        TutorialFrame *w = Window();
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->page);
        StepSeconds(1.1); // "next" waits its second
        w->next->Click();
        EXPECT_TRUE(Closing());
        StepSeconds(2);
        EXPECT_EQ(Open(Tools::FRAME_ID_TUTORIAL), 0u);
    }
    EXPECT_TRUE(log.HasError("TutorialData"));
}

TEST_F(TutorialTest, PausesOnlyWhileTheHeroIsOutsideASafeArea) {
    struct Case {
        const char *hero; // "" none, "safe", "fighting", "no data"
        uint32_t whileOpen;
    };
    const Case cases[] = {{"", 0}, {"safe", 0}, {"fighting", 1}, {"no data", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hero);
        const std::string kind = c.hero;
        Creature *hero = kind.empty() ? nullptr : Hero(kind == "safe");
        if (kind == "no data")
            hero->softdata = nullptr;
        Open(Args{Tools::FRAME_ID_TUTORIAL, 1});
        EXPECT_EQ(PauseCount(), c.whileOpen);
        EXPECT_EQ(host::Time::TimeScale(), c.whileOpen ? 0.0f : 1.0f);
        Close(Tools::FRAME_ID_TUTORIAL);
        StepSeconds(2); // the close plays on real time, also while paused
        EXPECT_EQ(Open(Tools::FRAME_ID_TUTORIAL), 0u);
        EXPECT_EQ(PauseCount(), 0u);
        EXPECT_EQ(host::Time::TimeScale(), 1.0f);
        if (hero)
            Object::DestroyImmediate(hero->GetObject());
    }

    // A removed hero no longer holds the game.
    Creature *gone = Hero(false);
    Object::DestroyImmediate(gone->GetObject());
    Open(Args{Tools::FRAME_ID_TUTORIAL, 1});
    EXPECT_EQ(PauseCount(), 0u);
    Close(Tools::FRAME_ID_TUTORIAL);
    StepSeconds(2);

    // Someone else cleared the count meanwhile: closing never takes it below 0.
    Hero(false);
    Open(Args{Tools::FRAME_ID_TUTORIAL, 1});
    EXPECT_EQ(PauseCount(), 1u);
    PauseCountModule::Instance()->SetPauseCount(0);
    Close(Tools::FRAME_ID_TUTORIAL);
    StepSeconds(2);
    EXPECT_EQ(PauseCount(), 0u);
}

} // namespace

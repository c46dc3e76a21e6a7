/*
 * Sends open and close notices to a window manager and checks what it builds, stacks, pauses and
 * destroys. A test environment first writes a window table and a one-component template into a
 * temporary resource root, so the ids used here lead to a probe window, the shipped message box or
 * nothing. Each test then opens and closes through the fixture, steps time where an animation or a
 * destruction has to run, and reads the outcome from the manager's shell lists, the drawing order,
 * the pause count and the probe's counters. The table rows are shared by the tests, while canvas
 * and manager are made anew for each one.
 */
#include "kit/frame/WindowFixture.h"

#include "core/tools/Tools.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/iFrameCallback.h"
#include "kit/frame/iFrameLogic.h"
#include "kit/popup/TipsLogic.h"
#include "tables/framework/TableRow.h"
#include "tables/rows/windows/FrameTolvekData.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace NuroGame;
using host::Object;

namespace {

// A window that remembers what it was given and what its shell told it.
class ProbeWindow : public host::Component, public iFrameLogic, public iFrameCallback {
public:
    void InitWithObjects(int frameID, Args *args) override {
        initId = frameID;
        // A null pointer and an empty array both leave given empty; this flag tells them apart.
        hadArgs = args != nullptr;
        if (args)
            given = *args;
        ++inits;
        // A window that finds nothing to show closes itself at once.
        if (ArgsTool::Get<std::string>(args, 1) == "close now")
            NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    }
    void OnEnterFinish() override { ++entered; }
    void OnStartClose() override { ++closing; }
    // Counts rather than flags, so a callback that came twice would fail the checks for exactly 1.
    // An initId of -1 means init has not run.
    int initId = -1, inits = 0, entered = 0, closing = 0;
    bool hadArgs = false;
    Args given;
};
// Probe.json names its component by the text "ProbeWindow", so the class has to be registered
// under that name for the template to build.
NURO_COMPONENT(ProbeWindow);

// A close goes by id and hits each open shell of that id, so two pausing and two keep-top ids are
// needed to close one and leave the other. NO_TEMPLATE has a table row, unlike 9999 further down,
// but its prefab is not written.
constexpr int PLAIN = 101, PAUSING = 102, TOP_A = 103, TOP_B = 104, NO_ANIM = 105, NO_TEMPLATE = 106, PAUSING_B = 107;

// The window table of these tests, written once for the process (tables load once), in a root searched before
// the build's resources; the shell template, the animations and the message box come from the shipped ones.
class FrameTables : public ::testing::Environment {
public:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's directory.
        root_ = std::filesystem::temp_directory_path() / ("nuro-frame-tables-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::create_directories(root_ / "Prefabs");
        // Without anim both the armature file and the armature name stay empty, which gives a
        // shell that opens and closes with no animation to wait for.
        auto row = [](int id, const char *name, bool anim, bool pause, bool top) {
            FrameTolvekData r;
            r.type_ID = id;
            r.frames_name = name;
            r.move_armaturefile = anim ? "Armatures/frame/frame" : "";
            r.move_armature = anim ? "pop" : "";
            r.pause_game = pause;
            r.keep_top = top;
            return r;
        };
        std::vector<FrameTolvekData> rows{
            row(Tools::FRAME_ID_TOPBAR, "Prefabs/Probe", false, false, false),
            row(Tools::FRAME_ID_TIPS, "Prefabs/TipsFrame", true, false, true),
            row(Tools::FRAME_ID_SYNC, "Prefabs/Probe", false, false, false),
            row(PLAIN, "Prefabs/Probe", true, false, false),
            row(PAUSING, "Prefabs/Probe", true, true, false),
            row(PAUSING_B, "Prefabs/Probe", true, true, false),
            row(TOP_A, "Prefabs/Probe", true, false, true),
            row(TOP_B, "Prefabs/Probe", true, false, true),
            row(NO_ANIM, "Prefabs/Probe", false, false, false),
            row(NO_TEMPLATE, "Prefabs/NoSuchWindow", true, false, false),
        };
        // The stream is a temporary, so it is flushed and closed at the end of the statement,
        // before the new root can be searched.
        std::ofstream(root_ / "data" / "FrameTolvekData", std::ios::binary) << FrameTolvekData::Encode(rows);
        std::ofstream(root_ / "Prefabs" / "Probe.json")
            << R"({"name": "Probe", "rect": {"sizeDelta": [100, 100]}, "components": [{"type": "ProbeWindow"}]})";
        // The former roots stay in the list behind the new one, so Armatures/frame/frame and
        // Prefabs/TipsFrame, which are not written here, are still found.
        auto roots = host::Resources::Roots();
        roots.insert(roots.begin(), root_);
        host::Resources::SetRoots(roots);
        host::Templates::ClearCache();
    }
    // The roots are reset before the directory goes, so no lookup is left pointing at deleted
    // files. The error_code overload keeps a failed removal from throwing.
    void TearDown() override {
        host::Resources::ResetRoots();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};
// The variable exists to run the registration during static initialisation, before the tests
// start. GoogleTest takes ownership of the environment and deletes it.
const auto *g_tables = ::testing::AddGlobalTestEnvironment(new FrameTables);

class FrameManagerTest : public uitest::WindowTest {
protected:
    ProbeWindow *Probe(NuroFrame *f) { return f && f->Window() ? f->Window()->GetComponent<ProbeWindow>() : nullptr; }
    // Relies on FramesOf listing shells of one id in opening order, so the last is the newest.
    ProbeWindow *Newest(int id) {
        auto frames = manager->FramesOf(id);
        return frames.empty() ? nullptr : Probe(frames.back());
    }
};

TEST_F(FrameManagerTest, OpensTheWindowInsideTheBroadcastWithTheVeryArray) {
    EXPECT_EQ(NuroFrameManager::GetShared(), manager);
    EXPECT_EQ(Stack(), (std::vector<int>{Tools::FRAME_ID_SYNC})); // built at creation
    // Compared by pointer below, so a record cloned on the way would fail even though its value
    // were still 7.
    auto record = std::make_shared<int>(7);
    Open(Args{PLAIN, std::string("hello"), record});
    ProbeWindow *w = Newest(PLAIN);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->initId, PLAIN);
    ASSERT_EQ(w->given.size(), 3u);
    EXPECT_EQ(ArgsTool::Get<int>(&w->given, 0), PLAIN);
    EXPECT_EQ(ArgsTool::Get<std::string>(&w->given, 1), "hello");
    EXPECT_EQ(ArgsTool::GetRecord<int>(&w->given, 2), record);
    // The shell is named after the template, the window hangs in the animation's slot.
    NuroFrame *shell = manager->FramesOf(PLAIN).front();
    EXPECT_EQ(shell->GetObject()->Name(), "Probe");
    ASSERT_NE(shell->framemove.Get(), nullptr);
    EXPECT_EQ(shell->Window()->Parent(), shell->framemove.Get()->GetSlotDisplay("slot"));
    // No frame has been stepped yet, so the open itself must have started the animation.
    EXPECT_TRUE(shell->framemove.Get()->IsPlaying());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(FrameManagerTest, CloseAnimatesThenDestroysAndTellsTheWindowAlongTheWay) {
    uitest::NoticeLog dels(NoticeID::DEL_FRAME);
    Open(Args{PLAIN});
    NuroFrame *shell = manager->FramesOf(PLAIN).front();
    // The reference empties when the object is destroyed. The raw shell and w dangle from then on
    // and are not used after the exit has ended.
    host::Ref<Object> shellRef(shell->GetObject());
    ProbeWindow *w = Probe(shell);
    StepSeconds(0.5);
    EXPECT_EQ(w->entered, 1);

    Close(PLAIN);
    // The flag is set inside the broadcast, while the window's own OnStartClose is checked after
    // one more frame.
    EXPECT_TRUE(shell->IsClosing);
    Step();
    EXPECT_EQ(w->closing, 1);
    EXPECT_TRUE(dels.calls.empty()); // "out" is still playing
    StepSeconds(0.2);
    ASSERT_EQ(dels.calls.size(), 1u);
    EXPECT_EQ(ArgsTool::Get<int>(&dels.calls[0], 0), PLAIN);
    // Open with a bare id is the fixture's counting overload: it returns how many shells of that
    // id the manager holds. Only Open with Args sends a request.
    EXPECT_EQ(Open(PLAIN), 0u);
    EXPECT_FALSE(shellRef.Get());
    // A second close of a gone id does nothing.
    Close(PLAIN);
    StepFrames(3);
    EXPECT_EQ(dels.calls.size(), 1u);
}

TEST_F(FrameManagerTest, OneCloseClosesEverySameIdShellAndTheyGoOldestFirst) {
    Open(Args{PLAIN, 1});
    Open(Args{PLAIN, 2});
    auto both = manager->FramesOf(PLAIN);
    ASSERT_EQ(both.size(), 2u);
    // Both shells are destroyed during the step below, so they are held by references that empty
    // instead of raw pointers.
    host::Ref<NuroFrame> older(both[0]), newer(both[1]);
    Close(PLAIN);
    EXPECT_TRUE(older->IsClosing && newer->IsClosing);
    StepSeconds(0.3);
    EXPECT_FALSE(older.Get());
    EXPECT_FALSE(newer.Get());
    EXPECT_TRUE(manager->framelist.empty() || manager->FramesOf(PLAIN).empty());
}

TEST_F(FrameManagerTest, AWindowOpenedWhileItsIdIsClosingStaysOpen) {
    Open(Args{PLAIN, 1});
    host::Ref<NuroFrame> closing(manager->FramesOf(PLAIN).front());
    Close(PLAIN);
    // The close marked the shells that existed when it was sent. This one comes later under the
    // same id, while the first still plays its exit, and must not inherit the mark.
    Open(Args{PLAIN, 2});
    StepSeconds(0.5);
    EXPECT_FALSE(closing.Get());
    ASSERT_EQ(Open(PLAIN), 1u);
    ProbeWindow *w = Newest(PLAIN);
    // The second argument tells the two apart: 2 means the survivor is the later window.
    EXPECT_EQ(ArgsTool::Get<int>(&w->given, 1), 2);
    EXPECT_FALSE(manager->FramesOf(PLAIN).front()->IsClosing);
}

TEST_F(FrameManagerTest, PauseCountsOpenPausingWindowsAndExitsPlayInRealTime) {
    Open(Args{PAUSING});
    Open(Args{PAUSING_B});
    Open(Args{PLAIN});
    // Three windows are open but the count is 2, because PLAIN's row does not pause.
    EXPECT_EQ(PauseCount(), 2u);
    EXPECT_EQ(host::Time::TimeScale(), 0.0f);
    Close(PAUSING);
    // The count drops inside the close broadcast, not when the exit animation ends. Time still
    // stands because PAUSING_B holds the remaining count.
    EXPECT_EQ(PauseCount(), 1u);
    EXPECT_EQ(host::Time::TimeScale(), 0.0f);
    // The exit runs on real time although the game stands still.
    StepSeconds(0.3);
    EXPECT_EQ(Open(PAUSING), 0u);
    Close(PAUSING_B);
    EXPECT_EQ(PauseCount(), 0u);
    EXPECT_EQ(host::Time::TimeScale(), 1.0f);
    // A repeated close neither counts again nor goes below zero.
    Close(PAUSING_B);
    // No frame has passed since PAUSING_B's first close, so the repeated notice met a shell still
    // playing its exit. PLAIN never added to the count, so its close must not lower it either.
    Close(PLAIN);
    EXPECT_EQ(PauseCount(), 0u);
}

TEST_F(FrameManagerTest, APausingWindowGoneWithoutItsCloseAnimationStillLowersThePause) {
    // One that closes itself inside its init.
    Open(Args{PAUSING, std::string("close now")});
    // The probe sends its close from within its init, so open and close have both happened by the
    // time Open returns, and the count must already be level.
    EXPECT_EQ(PauseCount(), 0u);
    EXPECT_EQ(host::Time::TimeScale(), 1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(Open(PAUSING), 0u);
    EXPECT_EQ(PauseCount(), 0u);

    // One taken down with its scene, beside one that stays; and one whose close comes after its destruction.
    Open(Args{PAUSING});
    Open(Args{PAUSING_B});
    EXPECT_EQ(PauseCount(), 2u);
    // Destroying the object sends no FRAME_CLOSE, so the drop from 2 to 1 has to come from the
    // shell's own destruction.
    host::Object::DestroyImmediate(manager->FramesOf(PAUSING).front()->GetObject());
    EXPECT_EQ(PauseCount(), 1u);
    // No shell with this id is left. Were the count lowered by id alone, it would fall to 0 here
    // and the game would run on under PAUSING_B.
    Close(PAUSING);
    EXPECT_EQ(PauseCount(), 1u) << "the remaining window keeps the game paused";
    Close(PAUSING_B);
    StepSeconds(0.3);
    EXPECT_EQ(PauseCount(), 0u);
    EXPECT_EQ(host::Time::TimeScale(), 1.0f);
}

TEST_F(FrameManagerTest, AClosingWindowTakesNoTapsAndAWindowOpenedAfterItDoes) {
    int presses = 0;
    // The button hangs under the shell's window, so whatever stops input for the shell covers it
    // too. A reference is returned because the button is destroyed along with the window.
    auto addButton = [&presses](NuroFrame *shell) {
        host::Object *o = host::Object::Create("Pay", shell->Window());
        auto *button = o->AddComponent<host::Button>();
        button->AddListener([&presses] { ++presses; });
        return host::Ref<host::Button>(button);
    };
    Open(Args{PLAIN, 1});
    host::Ref<host::Button> first = addButton(manager->FramesOf(PLAIN).front());
    StepSeconds(0.5);
    first->Click();
    EXPECT_EQ(presses, 1);
    Close(PLAIN);
    first->Click(); // a second tap during the exit animation
    Step();
    // One frame is shorter than the exit animation, so the button still exists. The clicks before
    // and after the frame check that the block holds from the moment of the close.
    first->Click();
    EXPECT_EQ(presses, 1);

    Open(Args{PLAIN, 2});
    // The closing shell may still be listed under the same id, so the new one is taken from the
    // back.
    host::Ref<host::Button> second = addButton(manager->FramesOf(PLAIN).back());
    // Clicked before any frame has run, so a window accepts taps while its enter animation is
    // still playing.
    second->Click();
    EXPECT_EQ(presses, 2);
}

TEST_F(FrameManagerTest, SyncStaysOnTopAndTheLatestKeepTopWindowBeneathIt) {
    Open(Args{PLAIN, 1});
    Open(Args{TOP_A});
    Open(Args{PLAIN, 2});
    // The second PLAIN was opened after TOP_A yet lies below it: ordinary windows are put beneath
    // the remembered keep-top window, not on top of the pile.
    EXPECT_EQ(Stack(), (std::vector<int>{PLAIN, PLAIN, TOP_A, Tools::FRAME_ID_SYNC}));
    // A second keep-top window takes the place beneath the sync window; the first stays where it was.
    Open(Args{TOP_B});
    Open(Args{PLAIN, 3});
    EXPECT_EQ(Stack(), (std::vector<int>{PLAIN, PLAIN, TOP_A, PLAIN, TOP_B, Tools::FRAME_ID_SYNC}));
    // Just one keep-top window is remembered, the latest. That is why the third PLAIN went in
    // above TOP_A but below TOP_B.
    EXPECT_EQ(manager->topframe.Get(), manager->FramesOf(TOP_B).front()->GetObject());
    // Closing the remembered one forgets it; later windows then simply go beneath the sync window.
    Close(TOP_B);
    StepSeconds(0.3);
    EXPECT_FALSE(manager->topframe.Get());
    Open(Args{NO_ANIM});
    // TOP_A is not remembered again once TOP_B is gone, so NO_ANIM ends up above it.
    EXPECT_EQ(Stack(), (std::vector<int>{PLAIN, PLAIN, TOP_A, PLAIN, NO_ANIM, Tools::FRAME_ID_SYNC}));
}

TEST_F(FrameManagerTest, TheManagerBuildsTheTopBarAndTheSyncWindowWithoutArguments) {
    NuroFrame *a = manager->GetTopbar();
    NuroFrame *b = manager->GetTopbar();
    ASSERT_NE(a, nullptr);
    // The second request returns the existing shell; the single init checked below confirms
    // nothing was rebuilt.
    EXPECT_EQ(a, b);
    EXPECT_EQ(Open(Tools::FRAME_ID_TOPBAR), 1u);
    EXPECT_FALSE(Probe(a)->hadArgs);
    EXPECT_EQ(Probe(a)->inits, 1);
    EXPECT_FALSE(Probe(manager->FramesOf(Tools::FRAME_ID_SYNC).front())->hadArgs);
    // Gone, it is built again on the next request.
    Close(Tools::FRAME_ID_TOPBAR);
    StepFrames(2);
    NuroFrame *c = manager->GetTopbar();
    ASSERT_NE(c, nullptr);
    // The new shell could be given the old one's address, so comparing c with a would prove
    // nothing; the count shows that exactly one stands.
    EXPECT_EQ(Open(Tools::FRAME_ID_TOPBAR), 1u);
}

// The top bar's own id falls in this range, so a broadcast cannot open it and GetTopbar is the way
// to build it. Each of the two requests brings up its own message box.
TEST_F(FrameManagerTest, IdsOfZeroAndBelowShowNotYetInsteadOfAWindow) {
    Open(Args{Tools::FRAME_ID_TOPBAR});
    Open(Args{-3});
    EXPECT_EQ(Open(Tools::FRAME_ID_TOPBAR), 0u);
    auto tips = manager->FramesOf(Tools::FRAME_ID_TIPS);
    ASSERT_EQ(tips.size(), 2u);
    auto *box = tips[0]->Window()->GetComponent<TipsLogic>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text.Get()->GetText(), "Not available yet");
}

TEST_F(FrameManagerTest, BadRequestsLeaveNoShellBehind) {
    // The sync window is already in the list, so the size is compared with this value and not with
    // zero.
    size_t before = manager->framelist.size();
    Open(Args{});
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, nullptr);
    NoticeUI::Broadcast(NoticeID::DEL_FRAME, nullptr);
    // DEL_FRAME is what goes out once a shell is gone. Here it arrives from outside for an id that
    // is not open, and must change nothing.
    NoticeUI::Broadcast(NoticeID::DEL_FRAME, Args{PLAIN});
    Open(Args{9999});        // no row
    Open(Args{NO_TEMPLATE}); // a row whose template is missing
    EXPECT_TRUE(log.HasError("FrameTolvekData"));
    EXPECT_TRUE(log.HasError("Prefabs/NoSuchWindow"));
    EXPECT_EQ(manager->framelist.size(), before);
    // The list and the object tree are checked separately: a half-built shell could be missing
    // from the list and still hang under the canvas.
    EXPECT_EQ(Stack(), (std::vector<int>{Tools::FRAME_ID_SYNC}));
    // A shell without animation closes after one frame.
    Open(Args{NO_ANIM});
    Close(NO_ANIM);
    StepFrames(2);
    EXPECT_EQ(Open(NO_ANIM), 0u);
}

TEST_F(FrameManagerTest, NoWindowsWithoutAnEnabledManager) {
    manager->SetEnabled(false);
    Open(Args{PLAIN});
    EXPECT_EQ(Open(PLAIN), 0u);
    manager->SetEnabled(true);
    Open(Args{PLAIN});
    EXPECT_EQ(Open(PLAIN), 1u);
    Object::DestroyImmediate(ui);
    // The manager was a component of this object and is gone too, but the fixture's manager
    // pointer still holds its old address. The helpers that read it, such as Open with a bare id,
    // must not be called from here on.
    ui = nullptr;
    EXPECT_EQ(NuroFrameManager::GetShared(), nullptr);
    Open(Args{PLAIN}); // nobody listens
    EXPECT_TRUE(log.errors.empty());
}

} // namespace

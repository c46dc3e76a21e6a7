/*
 * Plays videos through the notice bus and checks what the player of the game would meet. The
 * fixture's tests broadcast PLAY_VIDEO, step host frames, and then look at the window, the client
 * log queue and the audio module. A probe listens for PLAY_VIDEO_OVER and samples the log and the
 * audio flag inside the notice, which shows what had already happened when listeners were called.
 * The closing test needs no fixture and checks the order of subtitle lines built from a table.
 */
#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/audio/AudioModule.h"
#include "core/video/SubtitleUnit.h"
#include "host/audio/Audio.h"
#include "host/audio/AudioSource.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/store/KeyValueStore.h"
#include "host/video/VideoPlayer.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "modes/video/VideoConfig.h"
#include "modes/video/VideoRoot.h"
#include "online/startup/ServerLogModule.h"
#include "support/HostFixture.h"
#include "support/TestClip.h"

#include <fstream>

using namespace NuroGame;
using host::Object;

namespace {

// Records the PLAY_VIDEO_OVER notices and what the client log held when each came.
struct OverProbe {
    // Grows in step with lastRecord, one entry a notice, so lastRecord[0] belongs to paths[0].
    std::vector<std::string> paths;
    std::vector<std::string> lastRecord;
    // Starts as true so that a notice that never came cannot pass for a cleared flag.
    bool playingVideoAtOver = true;
    // Reads the shared state during the broadcast, because by the time a test looks, later steps
    // could have changed it. The queue is tested for emptiness first since back() on an empty
    // container is undefined.
    void OnOver(NoticeID, Args *args) {
        paths.push_back(ArgsTool::Get<std::string>(args, 0));
        const auto &queue = ServerLogModule::Instance()->Queue();
        lastRecord.push_back(queue.empty() ? "" : queue.back());
        playingVideoAtOver = AudioModule::Instance()->PlayingVideo();
    }
};

class VideoTest : public nurotest::HostTest {
protected:
    VideoTest() {
        // The clips are placeholders timed by their side files; the window is the shipped template.
        std::filesystem::create_directories(dataDir.Path() / "res/Videos");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test asks for the clip.
        std::ofstream(dataDir.Path() / "res/Videos/video1.json") << R"({"duration": 2.0})";
        host::Resources::SetRoots(
            {dataDir.Path() / "res", std::filesystem::path(NURO_SOURCE_DIR) / "assets" / "resources"});
        // Goes with each change of the roots, so that a template cached under earlier roots is not
        // reused under these.
        host::Templates::ClearCache();
        host::KeyValueStore::Default().DeleteAll();
        // No version record here: every device reports.
        ServerLogModule::Instance()->UpdateRate = 1000;
        root = Object::Create("VideoRoot");
        root->AddComponent<VideoRoot>();
        NoticeUI::RegisterNotice(NoticeID::PLAY_VIDEO_OVER, NoticeCall::Of<&OverProbe::OnOver>(&probe));
    }
    // The probe is taken off the bus first: the registration holds its address, and nothing raised
    // during the teardown below should reach it.
    ~VideoTest() override {
        NoticeUI::UnRegisterNotice(NoticeID::PLAY_VIDEO_OVER, NoticeCall::Of<&OverProbe::OnOver>(&probe));
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
        host::Templates::ClearCache();
    }
    // Index comes back as the last number of the log records: 1 gives "[2-1-1-1]" at the end of
    // the clip, 0 gives "[2-1-1-0]". The array is a local, so listeners may use it only during the
    // broadcast.
    void Play(std::vector<SubtitleUnit> subtitles, int index = 0) {
        Args args{std::string("Videos/video1"), std::move(subtitles), index};
        NoticeUI::Broadcast(NoticeID::PLAY_VIDEO, &args);
    }
    // Looks the window up afresh on each call and gives null once it has closed. Subtitle() does
    // not check for that, so it may be called only while a window is open.
    VideoConfig *Window() {
        Object *w = root->Find("VideoText(Clone)");
        return w ? w->GetComponent<VideoConfig>() : nullptr;
    }
    std::string Subtitle() { return Window()->text.Get()->GetText(); }
    Object *root = nullptr;
    OverProbe probe;
};

TEST_F(VideoTest, SubtitlesAdvanceOneLinePerFrameOnceThePlayerIsPastTheirStart) {
    Play({{0, "first"}, {0, "second"}, {1.0f, "third"}});
    ASSERT_NE(Window(), nullptr);
    EXPECT_TRUE(AudioModule::Instance()->PlayingVideo());
    Step(); // preparing
    EXPECT_EQ(Subtitle(), "");
    // Same start time: the two lines come on two consecutive frames.
    StepFrames(2);
    EXPECT_EQ(Subtitle(), "first");
    Step();
    EXPECT_EQ(Subtitle(), "second");
    StepSeconds(0.5);
    EXPECT_EQ(Subtitle(), "second");
    // A little over 1.1 seconds have passed since Play, beyond the third line's start at 1.0 but
    // short of the clip's length of 2.0, so no end notice may have come yet.
    StepSeconds(0.6);
    EXPECT_EQ(Subtitle(), "third");
    EXPECT_TRUE(probe.paths.empty());
}

TEST_F(VideoTest, TheEndOfTheClipLogsOnceClosesTheWindowAndRestoresSound) {
    Play({{0.5f, "line"}}, 1);
    // Half a second more than the clip lasts, which leaves room for the frames spent on preparing
    // it.
    StepSeconds(2.5);
    ASSERT_EQ(probe.paths, std::vector<std::string>{"Videos/video1"});
    // Taken inside the notice, so it proves that the end record was queued before the listeners
    // ran.
    EXPECT_EQ(probe.lastRecord[0], "[2-1-1-1]");
    EXPECT_FALSE(probe.playingVideoAtOver);
    Step();
    EXPECT_EQ(Window(), nullptr);
    StepSeconds(1);
    EXPECT_EQ(probe.paths.size(), 1u);
}

TEST_F(VideoTest, SkipLogsTheSkipThenTheEndAndEndsOnlyOnce) {
    Play({}, 0);
    StepFrames(3);
    // A reference, not a copy: the records added by the click show up through it, and the size
    // taken next marks where they begin.
    auto &queue = ServerLogModule::Instance()->Queue();
    size_t before = queue.size();
    Window()->skipBtn.Get()->Click();
    // No frame is stepped between the click and these checks, so the skip has to log, announce the
    // end and clear the audio flag within the click itself.
    ASSERT_EQ(queue.size(), before + 2);
    EXPECT_EQ(queue[before], "[2-1-0-0]");
    EXPECT_EQ(queue[before + 1], "[2-1-1-0]");
    EXPECT_EQ(probe.paths.size(), 1u);
    EXPECT_FALSE(AudioModule::Instance()->PlayingVideo());
    StepSeconds(3); // the clip would have ended by now: no second end
    EXPECT_EQ(probe.paths.size(), 1u);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(VideoTest, TheClipsSoundPlaysThroughTheWindowsOwnSourceUntilItsEnd) {
    host::AudioOptions silent;
    silent.nullDevice = true;
    host::Audio::Start(silent);
    // A real clip is needed here because the side file alone carries no sound. Without an encoder
    // the test is skipped, not failed.
    if (!nurotest::WriteClip((dataDir.Path() / "res/Videos/video1.avi").string(), 10, 1.0))
        GTEST_SKIP() << "no MPEG-4 or PCM encoder";
    Play({});
    ASSERT_NE(Window(), nullptr);
    auto *sound = Window()->GetObject()->GetComponent<host::AudioSource>();
    ASSERT_NE(sound, nullptr) << "the window carries the source the sound goes to";
    EXPECT_EQ(Window()->videoPlayer->TargetAudioSource(), sound);
    Step(); // preparing, then playing
    EXPECT_TRUE(Window()->videoPlayer->HasAudioTrack());
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_GE(sound->Channel(), 0);
    StepSeconds(0.5);
    EXPECT_TRUE(sound->IsPlaying()) << "the game's channels are silenced, the video's own sound is not";
    // The channel number is kept because the source is a component of the window and goes away
    // with it; after the end only the number can still be asked about.
    int channel = sound->Channel();
    StepSeconds(0.6);
    EXPECT_EQ(Window(), nullptr) << "the clip has ended";
    EXPECT_FALSE(host::Audio::IsPlaying(channel));
    EXPECT_EQ(probe.paths.size(), 1u);
}

TEST_F(VideoTest, AWindowlessVideoEndsAtOnceSoTheRequesterGoesOn) {
    // Leaves out the shipped assets, so the window cannot be made. The end notice must then come
    // within Play, with no frame stepped, or whoever asked for the video would wait forever.
    host::Resources::SetRoots({dataDir.Path() / "res"}); // no window template
    host::Templates::ClearCache();
    Play({});
    EXPECT_EQ(probe.paths.size(), 1u);
    EXPECT_FALSE(AudioModule::Instance()->PlayingVideo());
    EXPECT_TRUE(log.HasError("VideoText"));
}

TEST(SubtitleUnitTest, TableLinesComeEarliestFirst) {
    // FromTable sorts keys; checked on a stand-in row type with unordered keys.
    struct Row {
        std::string subtitle;
        static std::vector<float> GetKeys() { return {2.5f, 0.0f, 1.0f}; }
        // The text is the key times ten, so key 2.5 gives "25" and each text tells which key its
        // row was fetched by.
        static std::shared_ptr<Row> GetData(float k) { return std::make_shared<Row>(Row{std::to_string(int(k * 10))}); }
    };
    auto list = SubtitleUnit::FromTable<Row>();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].text, "0");
    EXPECT_EQ(list[1].text, "10");
    EXPECT_EQ(list[2].text, "25");
    EXPECT_FLOAT_EQ(list[2].start, 2.5f);
}

} // namespace

/*
 * Plays clips that are encoded on the spot and checks that picture, sound and ending stay
 * together. Each test writes an AVI file under the fixture's data directory, hands its name to a
 * VideoPlayer and steps time; where sound matters, the player drives an AudioSource given to it.
 * If the encoder is unavailable, the test is skipped instead of failing.
 */
#include "host/audio/Audio.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/video/VideoPlayer.h"
#include "support/HostFixture.h"
#include "support/TestClip.h"

#include <string>

using host::Object;
using host::VideoPlayer;

namespace {

class VideoDecodeTest : public nurotest::HostTest {
protected:
    // Resources and Audio are reached through static calls, so their state outlives a test: the
    // roots are pointed at this test's directory and leftover sounds are stopped. The null device
    // lets audio run without sound hardware.
    VideoDecodeTest() {
        host::Resources::SetRoots({dataDir.Path()});
        host::AudioOptions silent;
        silent.nullDevice = true;
        host::Audio::Start(silent);
        host::Audio::StopAll();
    }
    ~VideoDecodeTest() override {
        host::Audio::StopAll();
        host::Resources::ResetRoots();
    }
};

TEST_F(VideoDecodeTest, ARealClipPlaysItsFramesForItsLengthAndEnds) {
    std::filesystem::create_directories(dataDir.Path() / "Videos");
    if (!nurotest::WriteClip((dataDir.Path() / "Videos" / "grey.avi").string(), 5))
        GTEST_SKIP() << "no MPEG-4 encoder";
    auto *v = Object::Create("v")->AddComponent<VideoPlayer>();
    v->SetClip("Videos/grey");
    int ends = 0;
    v->AddEndListener([&](VideoPlayer &) { ++ends; });
    v->Play();
    Step();
    // Fatal, because the frame reads below need a decoded picture.
    ASSERT_FALSE(v->IsPlaceholder());
    EXPECT_EQ(v->FrameWidth(), 32);
    EXPECT_EQ(v->FrameHeight(), 16);
    // Five frames in 0.5 s make 0.1 s a frame, so the tolerance lets the length be about one frame
    // off.
    EXPECT_NEAR(v->Length(), 0.5, 0.11);
    // Reads the first byte of the middle pixel: row 8, column 16 of a 32-wide frame at 4 bytes a
    // pixel, which is byte 1088.
    auto grey = [&] { return int(v->FramePixels()[(8 * 32 + 16) * 4]); };
    int first = grey();
    StepSeconds(0.25);
    int later = grey();
    EXPECT_GT(later, first + 40); // a later, brighter frame is shown
    StepSeconds(0.5);
    EXPECT_FALSE(v->IsPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(VideoDecodeTest, TheSoundTrackPlaysThroughItsSourceAndStopsWithThePicture) {
    std::filesystem::create_directories(dataDir.Path() / "Videos");
    if (!nurotest::WriteClip((dataDir.Path() / "Videos" / "talk.avi").string(), 10, 1.0))
        GTEST_SKIP() << "no MPEG-4 or PCM encoder";
    Object *window = Object::Create("window");
    auto *sound = window->AddComponent<host::AudioSource>();
    sound->playOnEnable = false;
    auto *v = Object::Create("v", window)->AddComponent<VideoPlayer>();
    v->SetTargetAudioSource(sound);
    v->SetClip("Videos/talk");
    v->Prepare();
    Step();
    ASSERT_FALSE(v->IsPlaceholder());
    ASSERT_TRUE(v->HasAudioTrack());
    EXPECT_FALSE(sound->IsPlaying()) << "prepared is not playing";
    v->Play();
    EXPECT_TRUE(sound->IsPlaying());
    ASSERT_TRUE(sound->Clip());
    EXPECT_NEAR(sound->Clip()->Length(), 1.0, 0.02);
    StepSeconds(0.3);
    EXPECT_TRUE(sound->IsPlaying());

    // Paused, the sound holds; played again it goes on from where the picture is, so it ends with it.
    v->Pause();
    EXPECT_FALSE(sound->IsPlaying());
    StepSeconds(0.5);
    v->Play();
    EXPECT_TRUE(sound->IsPlaying());
    // Playing time is now 0.3 + 0.6 = 0.9 s of 1.0, so both still run; the next 0.2 s passes the
    // end. Had the 0.5 s pause counted, the clip would already be over.
    StepSeconds(0.6);
    EXPECT_TRUE(v->IsPlaying() && sound->IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(v->IsPlaying());
    EXPECT_FALSE(sound->IsPlaying()) << "the picture's end is the sound's end";

    // Stopped early, the sound stops at once.
    v->Play();
    // Play after the end starts the clip again, otherwise no sound would be running here.
    StepSeconds(0.2);
    ASSERT_TRUE(sound->IsPlaying());
    v->Stop();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(VideoDecodeTest, ASilentClipAndThePlaceholderPlayNothing) {
    std::filesystem::create_directories(dataDir.Path() / "Videos");
    if (!nurotest::WriteClip((dataDir.Path() / "Videos" / "mute.avi").string(), 5))
        GTEST_SKIP() << "no MPEG-4 encoder";
    // The first clip is a real file written without sound, the second has no file and gets the
    // placeholder. Both run as pictures and leave the source without a clip.
    for (const char *clip : {"Videos/mute", "Videos/none"}) {
        SCOPED_TRACE(clip);
        auto *sound = Object::Create("window")->AddComponent<host::AudioSource>();
        sound->playOnEnable = false;
        auto *v = Object::Create("v")->AddComponent<VideoPlayer>();
        v->SetTargetAudioSource(sound);
        v->SetClip(clip);
        v->Play();
        Step();
        EXPECT_TRUE(v->IsPlaying());
        EXPECT_FALSE(v->HasAudioTrack());
        EXPECT_FALSE(sound->IsPlaying());
        EXPECT_EQ(sound->Clip(), nullptr);
    }
}

} // namespace

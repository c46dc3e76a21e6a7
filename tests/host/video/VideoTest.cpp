/*
 * Checks the placeholder that VideoPlayer runs when a clip has no playable file, including its
 * notes, slides, looping and events. The fixture writes small JSON notes and a bogus video into
 * the data directory, and Player builds a player whose listeners append to one shared event list.
 * Preparation finishes during a step, not inside Prepare or Play, so tests step once before they
 * rely on it.
 */
#include "host/loop/Time.h"
#include "host/render/Sprite.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/video/VideoPlayer.h"
#include "support/HostFixture.h"

#include <fstream>
#include <string>
#include <vector>

using host::Object;
using host::VideoPlayer;

namespace {

class VideoTest : public nurotest::HostTest {
protected:
    VideoTest() {
        std::filesystem::create_directories(dataDir.Path() / "Videos");
        // Each stream is a temporary that closes at the end of its statement, so the file is
        // complete before a player reads it.
        std::ofstream(dataDir.Path() / "Videos" / "intro.json") << R"({"duration": 1.5, "title": "The Beginning"})";
        std::ofstream(dataDir.Path() / "Videos" / "garbled.json") << "{ duration: ";
        // The second slide has a number for its picture and no time, and the third lasts 0 s. That
        // leaves two slides of 1 s each in a 2.5 s clip.
        std::ofstream(dataDir.Path() / "Videos" / "story.json")
            << R"({"duration": 2.5, "slides": [{"picture": "Images/one", "seconds": 1}, {"picture": 7},)"
            << R"( {"picture": "Images/none", "seconds": 0}, {"picture": "Images/two", "seconds": 1}]})";
        std::ofstream(dataDir.Path() / "Videos" / "fake.mp4") << "not a video at all";
        host::Resources::SetRoots({dataDir.Path()});
    }
    ~VideoTest() override { host::Resources::ResetRoots(); }
    VideoPlayer *Player(const std::string &clip) {
        auto *p = Object::Create("video")->AddComponent<VideoPlayer>();
        p->SetClip(clip);
        p->AddPreparedListener([this](VideoPlayer &v) { events.push_back("prepared@" + std::to_string(v.Time())); });
        p->AddEndListener([this](VideoPlayer &v) { events.push_back("end@" + std::to_string(v.Time())); });
        return p;
    }
    std::vector<std::string> events;
};

TEST_F(VideoTest, PlaceholderLastsTheNotedDurationOnRealTimeAndEndsOnce) {
    VideoPlayer *v = Player("Videos/intro");
    v->Prepare();
    EXPECT_FALSE(v->IsPrepared());
    Step();
    ASSERT_TRUE(v->IsPrepared());
    EXPECT_TRUE(v->IsPlaceholder());
    EXPECT_EQ(v->Title(), "The Beginning");
    EXPECT_DOUBLE_EQ(v->Length(), 1.5);
    v->Play();
    EXPECT_DOUBLE_EQ(v->Time(), 0);
    host::Time::SetTimeScale(0); // a paused game does not hold the video
    StepSeconds(1.0);
    EXPECT_NEAR(v->Time(), 1.0, 0.02);
    EXPECT_TRUE(v->IsPlaying());
    // Two seconds pass in all, yet the time must stop at the length, 1.5, and not run on.
    StepSeconds(1.0);
    EXPECT_FALSE(v->IsPlaying());
    EXPECT_DOUBLE_EQ(v->Time(), 1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared@0.000000", "end@1.500000"}));
}

// A clip without a file shows its note's slides in turn; a slide without a picture or a time is left out, and
// past the last slide the panel shows the title again.
TEST_F(VideoTest, PlaceholderSlidesShowInTurnForTheirSeconds) {
    VideoPlayer *v = Player("Videos/story");
    v->Prepare();
    Step();
    ASSERT_TRUE(v->IsPrepared());
    v->Play();
    auto shown = [&] {
        host::Sprite *slide = v->ShownSlide();
        return slide ? slide->Path() : std::string("(none)");
    };
    EXPECT_EQ(shown(), "Images/one");
    // Skipped slides take up no time, so 1.3 s is 0.3 s into the second slide that counts.
    StepSeconds(1.3);
    EXPECT_EQ(shown(), "Images/two");
    double into = 0, seconds = 0;
    v->ShownSlide(&into, &seconds);
    EXPECT_NEAR(into, 0.3, 0.05);
    EXPECT_DOUBLE_EQ(seconds, 1);
    // At 2.2 s the slides are over but the clip is not.
    StepSeconds(0.9);
    EXPECT_EQ(shown(), "(none)") << "the slides last 2 s of the clip's 2.5";
    EXPECT_TRUE(v->IsPlaying());
    EXPECT_EQ(Player("Videos/intro")->ShownSlide(), nullptr);
}

TEST_F(VideoTest, PlayBeforePreparedStartsOnceReadyAndDefaultsApplyWithoutANote) {
    struct Case {
        const char *clip;
        double length;
        const char *title;
        bool logged;
    };
    // No note: 3 s and the clip's name; a garbled note or an unreadable file: the same, with an error.
    const Case cases[] = {{"Videos/video2", 3, "video2", false},
                          {"Videos/garbled", 3, "garbled", true},
                          {"Videos/fake", 3, "fake", true}};
    for (const auto &c : cases) {
        // The log and the event list are shared by all the cases, so each case starts by emptying
        // them.
        log.Clear();
        events.clear();
        VideoPlayer *v = Player(c.clip);
        v->Play();
        Step();
        EXPECT_TRUE(v->IsPlaying()) << c.clip;
        EXPECT_EQ(v->Title(), c.title);
        EXPECT_DOUBLE_EQ(v->Length(), c.length);
        EXPECT_EQ(!log.errors.empty(), c.logged) << c.clip;
        // The start falls within the first step, so the checks sit on either side of 3 s: still
        // playing after 2.9 s more, over after another 0.2 s.
        StepSeconds(2.9);
        EXPECT_TRUE(v->IsPlaying()) << c.clip;
        StepSeconds(0.2);
        EXPECT_FALSE(v->IsPlaying()) << c.clip;
        EXPECT_EQ(events.size(), 2u) << c.clip;
        // A player left alive could still add events to the next case.
        Object::DestroyImmediate(v->GetObject());
    }
}

TEST_F(VideoTest, LoopingRaisesTheEndEveryLoopAndStopRewinds) {
    VideoPlayer *v = Player("Videos/intro");
    v->SetLoop(true);
    v->Play();
    // At 1.5 s a loop, the ends fall at 1.5 and 3.0 s, and the clip is 0.3 s into its third round.
    StepSeconds(3.3);
    EXPECT_TRUE(v->IsPlaying());
    EXPECT_EQ(events.size(), 3u); // prepared and two ends
    v->Stop();
    EXPECT_DOUBLE_EQ(v->Time(), 0);
    EXPECT_FALSE(v->IsPlaying());
    v->Play();
    // Counts from zero again; without the rewind the time would be near 0.8.
    StepSeconds(0.5);
    EXPECT_NEAR(v->Time(), 0.5, 0.02);
}

TEST_F(VideoTest, EndListenerMayDestroyThePlayer) {
    VideoPlayer *v = Player("Videos/intro");
    // The Ref turns false once the object is destroyed, whereas v would be left dangling, so only
    // obj is read after the step.
    host::Ref<Object> obj(v->GetObject());
    // Runs after the recording listener and destroys the player in the middle of its own end
    // notification, so the player must not touch its members once the listeners have run.
    v->AddEndListener([](VideoPlayer &p) { Object::DestroyImmediate(p.GetObject()); });
    v->Play();
    StepSeconds(2);
    EXPECT_FALSE(obj);
}

} // namespace

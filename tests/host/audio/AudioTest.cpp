/*
 * Checks clip loading, channel playback, audio sources and pitch shifting with small WAV files
 * that the fixture writes into its data directory. Except for the last test, the fixture tests run
 * on the null device, where StepSeconds moves playback on and IsPlaying shows where a sound ends.
 * The last test starts the mixer on a dummy driver and measures the frequency of the buffers it
 * would play. Audio, the clip cache and the resource roots are shared by the whole process, so the
 * fixture clears them around each test.
 */
#include "host/audio/Audio.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/audio/Resample.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "support/HostFixture.h"

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

using host::Audio;
using host::AudioClip;
using host::Object;

namespace {

// A mono 16-bit PCM WAV of the given length, written by hand so the test needs no sound files.
void WriteWav(const std::filesystem::path &file, float seconds, int rate = 8000) {
    // The product is cut to whole samples: 0.5 s at 8000 a second is 4000 samples, or 8000 bytes
    // of data.
    uint32_t samples = uint32_t(seconds * rate);
    uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the bytes as they lie in memory, so the header is valid only on a
    // little-endian machine, as WAV fields are little-endian.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char *>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36, plus the
    // data.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // A square wave of 20 high and 20 low samples. At 8000 samples a second, a 40-sample cycle
    // gives the 200 Hz that the mixer test measures.
    for (uint32_t i = 0; i < samples; ++i)
        u16(uint16_t((i % 40) < 20 ? 8000 : -8000));
}

class AudioTest : public nurotest::HostTest {
protected:
    // The files and the roots must be in place before a test loads a clip. StopAll and ClearCache
    // then drop whatever an earlier test left in the shared state.
    AudioTest() {
        std::filesystem::create_directories(dataDir.Path() / "Sounds");
        WriteWav(dataDir.Path() / "Sounds" / "beep.wav", 0.5f);
        WriteWav(dataDir.Path() / "Sounds" / "long.wav", 2.0f);
        // This file can be found but not decoded, which takes a different error path from a
        // missing one.
        std::ofstream(dataDir.Path() / "Sounds" / "broken.wav") << "RIFF this is no wave";
        host::Resources::SetRoots({dataDir.Path()});
        host::AudioOptions silent;
        silent.nullDevice = true;
        Audio::Start(silent);
        Audio::StopAll();
        AudioClip::ClearCache();
    }
    ~AudioTest() override {
        Audio::StopAll();
        AudioClip::ClearCache();
        host::Resources::ResetRoots();
    }
};

TEST_F(AudioTest, ClipsReportTheirLengthAndAreCachedByPath) {
    EXPECT_TRUE(Audio::IsNullDevice());
    auto beep = AudioClip::Load("Sounds/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_NEAR(beep->Length(), 0.5f, 1e-3f);
    // The same pointer comes back, so the second load was served from the cache. The next line
    // shows that a path with its extension loads too.
    EXPECT_EQ(AudioClip::Load("Sounds/beep"), beep);
    EXPECT_NEAR(AudioClip::Load("Sounds/long.wav")->Length(), 2.0f, 1e-3f);
}

TEST_F(AudioTest, MissingOrDamagedClipIsSilentAndReportedOnce) {
    EXPECT_EQ(AudioClip::Load("Sounds/none"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/none"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/broken"), nullptr);
    // Three failed loads give two errors: the repeated load of the missing clip adds none.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_TRUE(log.HasError("Sounds/none"));
    EXPECT_TRUE(log.HasError("Sounds/broken cannot be read"));
    EXPECT_FALSE(Audio::Play(1, nullptr));
    EXPECT_FALSE(Audio::IsPlaying(1));
}

TEST_F(AudioTest, ChannelsPlayForTheClipLengthOnRealTimeLoopUntilStopped) {
    auto beep = AudioClip::Load("Sounds/beep");
    ASSERT_TRUE(Audio::Play(1, beep, 0.7f));
    ASSERT_TRUE(Audio::Play(2, beep, 2.0f, true));
    EXPECT_FLOAT_EQ(Audio::Volume(1), 0.7f);
    EXPECT_FLOAT_EQ(Audio::Volume(2), 1.0f); // clamped
    // Sound runs on real time: a paused game does not hold it.
    host::Time::SetTimeScale(0);
    // The clip lasts 0.5 s, so channel 1 still plays at 0.3 s and has ended at 0.6 s. ClipOn goes
    // on naming the clip after that.
    StepSeconds(0.3);
    EXPECT_TRUE(Audio::IsPlaying(1));
    StepSeconds(0.3);
    EXPECT_FALSE(Audio::IsPlaying(1));
    EXPECT_EQ(Audio::ClipOn(1), beep);
    // Channel 2 has now run for 2.6 s, more than five rounds of the clip, so only looping can keep
    // it playing.
    StepSeconds(2);
    EXPECT_TRUE(Audio::IsPlaying(2));
    Audio::StopChannel(2);
    EXPECT_FALSE(Audio::IsPlaying(2));

    // Playing again restarts the clip on that channel.
    Audio::Play(1, beep);
    // The two steps add up to 0.8 s, past the 0.5 s clip. The channel still plays at the end only
    // because the second Play began it anew.
    StepSeconds(0.4);
    Audio::Play(1, beep);
    StepSeconds(0.4);
    EXPECT_TRUE(Audio::IsPlaying(1));
    EXPECT_FALSE(Audio::Play(-1, beep));
}

TEST_F(AudioTest, SourceStartsWhenEnabledStopsWithItsObjectAndRestartsFromTheBeginning) {
    auto *parent = Object::Create("channel1");
    auto *holder = Object::Create("music", parent);
    // With the holder inactive, the clip and the loop flag can be set before enabling starts the
    // sound.
    holder->SetActive(false);
    auto *music = holder->AddComponent<host::AudioSource>();
    ASSERT_TRUE(music->SetClip("Sounds/long"));
    music->SetLoop(false);
    EXPECT_FALSE(music->IsPlaying());
    holder->SetActive(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Length(), 2.0f);
    StepSeconds(1.5);
    parent->SetActive(false); // switching the channel object off silences its sources
    EXPECT_FALSE(music->IsPlaying());
    parent->SetActive(true);
    StepSeconds(1.5);
    EXPECT_TRUE(music->IsPlaying()); // from its start again: 1.5 s into a 2 s clip
    // 2.1 s after the restart the 2 s clip is over, which also needs the loop flag to be off.
    StepSeconds(0.6);
    EXPECT_FALSE(music->IsPlaying());

    // Two sources of one clip get their own channels; one stopping leaves the other.
    auto *a = Object::Create("a")->AddComponent<host::AudioSource>();
    a->SetClip("Sounds/beep");
    a->Play();
    auto *b = Object::Create("b")->AddComponent<host::AudioSource>();
    b->SetClip("Sounds/beep");
    b->Play();
    EXPECT_NE(a->Channel(), b->Channel());
    Object::DestroyImmediate(a->GetObject());
    EXPECT_TRUE(b->IsPlaying());

    // A source whose clip ended does not stop whoever got its channel afterwards.
    StepSeconds(0.6);
    auto *c = Object::Create("c")->AddComponent<host::AudioSource>();
    c->SetClip("Sounds/beep");
    c->Play();
    b->Stop();
    EXPECT_TRUE(c->IsPlaying());
}

} // namespace

namespace {

// Sign changes of one channel of interleaved 16-bit samples: two a cycle.
size_t Crossings(const int16_t *samples, size_t frames, int channels) {
    size_t n = 0;
    for (size_t i = 1; i < frames; ++i)
        n += (samples[(i - 1) * channels] < 0) != (samples[i * channels] < 0);
    return n;
}

TEST(ResamplePitch, ASineRisesByThePitchAndShortensByIt) {
    // One second of 441 Hz in stereo at 44 100 frames a second.
    std::vector<int16_t> tone(44100 * 2);
    // A cycle is 100 frames long, and the half-frame shift keeps every sample off the zero line,
    // so each sign is clear.
    for (size_t i = 0; i < 44100; ++i)
        tone[2 * i] = tone[2 * i + 1] = int16_t(10000 * std::sin(2 * 3.14159265358979 * 441 * (i + 0.5) / 44100));
    struct Case {
        float pitch;
        double hz;
    } cases[] = {{2.0f, 882}, {0.5f, 220.5}, {1.5f, 661.5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pitch);
        auto out = host::ResamplePitch(tone.data(), 44100, 2, c.pitch);
        size_t frames = out.size() / 2;
        EXPECT_NEAR(double(frames), 44100 / c.pitch, 1);
        double seconds = frames / 44100.0;
        // At pitch 2 the 441 cycles fit in 0.5 s: about 882 crossings, halved and divided by 0.5,
        // give 882 Hz. One crossing more or less shifts that by 1 Hz, within the tolerance.
        EXPECT_NEAR(Crossings(out.data(), frames, 2) / 2.0 / seconds, c.hz, 2);
        EXPECT_EQ(out[0], out[1]) << "both channels move together";
    }
    EXPECT_TRUE(host::ResamplePitch(tone.data(), 44100, 2, 0).empty());
}

TEST_F(AudioTest, APitchedPlayLastsItsLengthOverThePitch) {
    struct Case {
        const char *clip;
        float pitch;
        double ends; // seconds
    } cases[] = {{"Sounds/long", 2.0f, 1.0}, {"Sounds/beep", 0.5f, 1.0}, {"Sounds/beep", 1.0f, 0.5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " at " + std::to_string(c.pitch));
        auto *source = Object::Create("s")->AddComponent<host::AudioSource>();
        // Keeps enabling from starting the sound, so that Play runs after the pitch is set.
        source->playOnEnable = false;
        ASSERT_TRUE(source->SetClip(c.clip));
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_FLOAT_EQ(Audio::Pitch(source->Channel()), c.pitch);
        // The two steps bracket the end: still playing 0.1 s before it, silent 0.05 s after it.
        StepSeconds(c.ends - 0.1);
        EXPECT_TRUE(source->IsPlaying());
        StepSeconds(0.15);
        EXPECT_FALSE(source->IsPlaying());
        Object::DestroyImmediate(source->GetObject());
    }
}

TEST_F(AudioTest, TheMixerIsHandedTheSoundAtItsPitch) {
    // A real mixer that mixes into nothing: the decoded sound is what a sound card would get.
    Audio::Stop();
    host::AudioOptions silent;
    silent.driver = "dummy";
    Audio::Start(silent);
    if (Audio::IsNullDevice()) {
        Audio::Stop();
        GTEST_SKIP() << "no dummy audio driver";
    }
    auto clip = AudioClip::Load("Sounds/long");
    ASSERT_TRUE(clip && clip->Chunk());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Frames and frequency below are reckoned in the mixer's output format, not in the 8000 Hz
    // mono of the file.
    ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
    // alen counts bytes, and a 16-bit frame takes 2 bytes per channel, so a stereo frame is 4
    // bytes.
    auto frames = [&](Mix_Chunk *c) { return size_t(c->alen) / (2 * size_t(channels)); };
    auto hz = [&](Mix_Chunk *c) {
        return Crossings(reinterpret_cast<const int16_t *>(c->abuf), frames(c), channels) / 2.0 /
               (double(frames(c)) / freq);
    };
    Mix_Chunk *plain = clip->Pitched(1), *high = clip->Pitched(2), *low = clip->Pitched(0.5f);
    // Pitch 1 needs no resampling and hands back the clip's own chunk.
    EXPECT_EQ(plain, clip->Chunk());
    ASSERT_TRUE(high && low);
    EXPECT_EQ(clip->Pitched(2), high) << "made once";
    EXPECT_NEAR(hz(plain), 200, 4); // the test wave: 200 Hz
    EXPECT_NEAR(hz(high), 400, 8);
    EXPECT_NEAR(hz(low), 100, 2);
    EXPECT_NEAR(double(frames(high)), frames(plain) / 2.0, 2);
    EXPECT_TRUE(Audio::Play(3, clip, 1, false, 2));
    EXPECT_FLOAT_EQ(Audio::Pitch(3), 2);
    Audio::StopAll();
    clip.reset();
    // The fixture's destructor does not stop Audio, so the dummy driver is shut down here before
    // another test starts the null device.
    Audio::Stop();
}

} // namespace

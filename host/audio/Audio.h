#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace host {

class AudioClip;

struct AudioOptions {
    // Play nothing, but keep every channel's state and timing as if it played (tests, headless runs).
    bool nullDevice = false;
    int frequency = 44100;
    int channels = 32;
    // An SDL audio driver to open the mixer on even headless or under test ("dummy": a real mixer that decodes
    // and mixes everything and sends it nowhere). Empty: SDL's choice, or the null device headless.
    std::string driver;
};

// The mixer: numbered channels that each play one clip at a time. Headless runs, tests and machines without a
// sound card get the null device, which times every play on the world's real clock so that is-playing and the
// clip lengths behave as on a real card.
class Audio {
public:
    // Started on first use with the defaults (the null device when headless or under test).
    static bool Start(const AudioOptions &options = {});
    static void EnsureStarted();
    static void Stop();
    static bool Started();
    static bool IsNullDevice();
    static int ChannelCount();

    // Plays the clip on the channel from its start (what the channel played before stops); false for no clip or
    // a channel out of range. A pitch above 1 plays it higher and shorter, below 1 lower and longer (0.1 to 4).
    // startAt: seconds into the clip to begin from (a resumed video's sound).
    static bool Play(int channel, const std::shared_ptr<AudioClip> &clip, float volume = 1, bool loop = false,
                     float pitch = 1, float startAt = 0);
    // The pitch of the channel's play.
    static float Pitch(int channel);
    static void StopChannel(int channel);
    static void StopAll();
    static bool IsPlaying(int channel);
    // 0..1.
    static void SetVolume(int channel, float volume);
    static float Volume(int channel);
    // The clip the channel holds (also after it ended), null when none.
    static std::shared_ptr<AudioClip> ClipOn(int channel);
    // Bumped by every Play on the channel, so a source can tell whether the channel still plays its own play.
    static uint64_t PlaySerial(int channel);
    // A channel that plays nothing now (grown when all are busy), for sources that need one.
    static int FreeChannel();
};

} // namespace host

/*
 * Plays clips on numbered channels, either through SDL_mixer or on a null device that only keeps
 * time. Start chooses between the two once, and g.null then steers the other calls. Play stops
 * what the channel had, records the new play and, with a mixer, hands it the samples; IsPlaying
 * asks the mixer, or compares the clock with the clip's length. Each channel shares ownership of
 * its clip, so the samples outlive the play that reads them.
 */
#include "host/audio/Audio.h"

#include "host/audio/AudioClip.h"
#include "host/log/Log.h"
#include "host/loop/Application.h"
#include "host/loop/Time.h"
#include "host/scene/World.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace host {
namespace {

// Channels below this are for callers that pick their own number; sources take free ones above it.
constexpr int ReservedChannels = 8;

struct Channel {
    std::shared_ptr<AudioClip> clip;
    double startedAt = 0;
    const World *world = nullptr;
    bool loop = false;
    bool playing = false;
    float volume = 1;
    float pitch = 1;
    uint64_t serial = 0;
    Mix_Chunk *view = nullptr; // the part of a chunk from where a play began, the mixer's while it plays
};

void DropView(Channel &c) {
    if (c.view)
        Mix_FreeChunk(c.view); // the struct only: the samples belong to the clip
    c.view = nullptr;
}

struct State {
    bool started = false;
    bool null = true;
    bool sdlAudio = false;
    std::vector<Channel> channels;
    uint64_t serial = 0;
} g;

// Without a world the clock stands at 0, so timed plays do not advance.
double Now() {
    return World::Current() ? Time::UnscaledTime() : 0;
}

bool Valid(int channel) {
    return channel >= 0 && channel < int(g.channels.size());
}

// Only ever grows, and keeps the mixer's channel count in step. The resize may move the Channel
// entries, so a reference to one must be taken after this call.
void Grow(int count) {
    if (count <= int(g.channels.size()))
        return;
    g.channels.resize(size_t(count));
    if (!g.null)
        Mix_AllocateChannels(count);
}

} // namespace

bool Audio::Start(const AudioOptions &options) {
    if (g.started)
        return true;
    // Set before the device is tried: when opening fails, audio still counts as started, on the
    // null device, and is not tried again until Stop.
    g.started = true;
    g.null = true;
    bool underTest = std::getenv("NURO_TEST") != nullptr;
    // nullDevice wins over everything; a named driver opens the mixer even when headless or under
    // test.
    if (!options.nullDevice && (!options.driver.empty() || (!Application::IsHeadless() && !underTest))) {
        if (!options.driver.empty())
            SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info(std::string("no sound card answers, sound is off: ") + SDL_GetError());
        } else if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Info(std::string("no sound card answers, sound is off: ") + Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            g.sdlAudio = true;
            g.null = false;
        }
    }
    g.channels.clear();
    // Leaves at least one channel above the reserved ones: asking for 4 gives 9. It runs after
    // g.null is settled so that the mixer gets its channels too.
    Grow(std::max(options.channels, ReservedChannels + 1));
    Log::Info(g.null ? "audio: null device" : "audio: mixer open");
    return true;
}

void Audio::EnsureStarted() {
    if (!g.started)
        Start();
}

void Audio::Stop() {
    if (!g.started)
        return;
    // The order matters: channels halt and drop their views, then let go of their clips, then the
    // cache does. The flags change last because AudioClip's destructor frees chunks only while a
    // mixer is open.
    StopAll();
    g.channels.clear();
    // Decoded chunks belong to the mixer that is closing.
    AudioClip::ClearCache();
    if (g.sdlAudio) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g.sdlAudio = false;
    }
    g.started = false;
    g.null = true;
}

bool Audio::Started() {
    return g.started;
}
bool Audio::IsNullDevice() {
    return g.null;
}
int Audio::ChannelCount() {
    return int(g.channels.size());
}

bool Audio::Play(int channel, const std::shared_ptr<AudioClip> &clip, float volume, bool loop, float pitch,
                 float startAt) {
    EnsureStarted();
    if (!clip)
        return false;
    if (channel < 0 || channel >= 4096) {
        Log::Error("audio: no channel " + std::to_string(channel));
        return false;
    }
    Grow(channel + 1);
    // Must come before the new clip is stored, since replacing the old one may free samples the
    // mixer is still reading.
    StopChannel(channel);
    Channel &c = g.channels[size_t(channel)];
    c.clip = clip;
    c.loop = loop;
    c.startedAt = Now();
    c.world = World::Current();
    c.playing = true;
    c.serial = ++g.serial;
    // Tested for finite first, because clamp lets a NaN through.
    c.pitch = std::clamp(std::isfinite(pitch) ? pitch : 1.0f, 0.1f, 4.0f);
    startAt = std::clamp(std::isfinite(startAt) ? startAt : 0.0f, 0.0f, clip->Length());
    // The null device times the rest of the clip: as if it had begun that long ago.
    c.startedAt -= startAt / c.pitch;
    SetVolume(channel, volume);
    if (!g.null) {
        Mix_Chunk *chunk = clip->Pitched(c.pitch);
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (chunk && startAt > 0 && Mix_QuerySpec(&freq, &format, &channels)) {
            Uint32 frame = Uint32(SDL_AUDIO_BITSIZE(format) / 8 * channels);
            // Counts whole frames, so the channels stay in step. One second in, at pitch 2, 44100
            // Hz and 16-bit stereo: 22050 frames of 4 bytes, 88200 bytes skipped.
            Uint32 skip = std::min(chunk->alen, Uint32(double(startAt) / c.pitch * freq) * frame);
            if (skip < chunk->alen && (c.view = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip)))
                chunk = c.view;
        }
        if (!chunk || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            c.playing = false;
            return false;
        }
    }
    return true;
}

void Audio::StopChannel(int channel) {
    if (!Valid(channel))
        return;
    Channel &c = g.channels[size_t(channel)];
    // Halted before the view is dropped, as the mixer reads from it. The clip stays, for ClipOn.
    if (c.playing && !g.null)
        Mix_HaltChannel(channel);
    c.playing = false;
    if (!g.null)
        DropView(c);
}

void Audio::StopAll() {
    for (int i = 0; i < int(g.channels.size()); ++i)
        StopChannel(i);
}

bool Audio::IsPlaying(int channel) {
    if (!Valid(channel))
        return false;
    Channel &c = g.channels[size_t(channel)];
    if (!c.playing || !c.clip)
        return false;
    if (!g.null)
        return Mix_Playing(channel) != 0;
    // A play timed on another world's clock (a finished test, a restarted game) is over.
    if (c.world != World::Current())
        return c.playing = false;
    if (c.loop)
        return true;
    // A 3 second clip at pitch 1.5 is over after 2 seconds.
    if (Now() - c.startedAt >= c.clip->Length() / c.pitch)
        c.playing = false;
    return c.playing;
}

void Audio::SetVolume(int channel, float volume) {
    if (!Valid(channel))
        return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    g.channels[size_t(channel)].volume = volume;
    // Rounds to the mixer's 0 to 128 scale: 0.3 becomes 38.
    if (!g.null)
        Mix_Volume(channel, int(volume * MIX_MAX_VOLUME + 0.5f));
}

float Audio::Pitch(int channel) {
    return Valid(channel) ? g.channels[size_t(channel)].pitch : 1;
}

float Audio::Volume(int channel) {
    return Valid(channel) ? g.channels[size_t(channel)].volume : 0;
}

std::shared_ptr<AudioClip> Audio::ClipOn(int channel) {
    return Valid(channel) ? g.channels[size_t(channel)].clip : nullptr;
}

// The counter is shared by the channels and survives Stop, so a number from an earlier play does
// not match a later one. 0 means nothing was played here yet.
uint64_t Audio::PlaySerial(int channel) {
    return Valid(channel) ? g.channels[size_t(channel)].serial : 0;
}

int Audio::FreeChannel() {
    EnsureStarted();
    for (int i = ReservedChannels; i < int(g.channels.size()); ++i)
        if (!IsPlaying(i))
            return i;
    // With 32 channels all busy this answers 32 and grows to 40. Nothing is reserved: until a Play
    // takes the channel, another call can answer the same one.
    int next = int(g.channels.size());
    Grow(next + 8);
    return next;
}

} // namespace host

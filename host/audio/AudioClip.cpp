/*
 * Turns sound files or ready samples into clips with a known length, and makes resampled copies
 * for other pitches. Load serves from a cache by path; on a miss it reads only the length for the
 * null device, or lets the mixer decode the file into a chunk. A clip owns its chunk and the
 * pitched copies, and they can be freed only while the mixer is open, which is why Audio::Stop
 * clears the cache before closing it.
 */
#include "host/audio/AudioClip.h"

#include "host/audio/Audio.h"
#include "host/audio/Resample.h"
#include "host/log/Log.h"
#include "host/scene/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
extern "C" {
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace host {
namespace {

std::map<std::string, std::shared_ptr<AudioClip>> &Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

// Seconds of a WAV file from its header, without an audio device.
float WavLength(const std::string &file, std::string &error) {
    SDL_AudioSpec spec;
    Uint8 *buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        error = SDL_GetError();
        return -1;
    }
    // Only the byte count is needed, so the samples go at once.
    SDL_FreeWAV(buffer);
    int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) {
        error = "no samples";
        return -1;
    }
    // Bytes to frames to seconds: 176400 bytes of 16-bit stereo are 44100 frames, one second at
    // 44100 Hz. A negative answer means failure, with the reason in error.
    return float(length / frameBytes) / float(spec.freq);
}

// Seconds of a compressed file from its container.
float ContainerLength(const std::string &file, std::string &error) {
    AVFormatContext *ctx = nullptr;
    // A failed open leaves no context to close; after a successful one, both outcomes below reach
    // the close.
    if (avformat_open_input(&ctx, file.c_str(), nullptr, nullptr) < 0) {
        error = "not a sound file";
        return -1;
    }
    float seconds = -1;
    if (avformat_find_stream_info(ctx, nullptr) >= 0 && ctx->duration != AV_NOPTS_VALUE && ctx->duration >= 0)
        seconds = float(double(ctx->duration) / AV_TIME_BASE);
    else
        error = "no duration";
    avformat_close_input(&ctx);
    return seconds;
}

// Seconds of a decoded chunk in the device's format.
float ChunkLength(const Mix_Chunk *chunk) {
    // Measured in the mixer's format and not the file's, because loading has already converted the
    // samples.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || freq <= 0)
        return 0;
    int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return frameBytes > 0 ? float(chunk->alen / Uint32(frameBytes)) / float(freq) : 0;
}

} // namespace

AudioClip::AudioClip(std::string path, float length, Mix_Chunk *chunk)
    : path_(std::move(path)), length_(length), chunk_(chunk) {}

AudioClip::~AudioClip() {
    // Without an open mixer there is nothing to hand the chunks back to. Pitched returns chunk_
    // itself at normal pitch without storing it in pitched_, so no chunk is freed twice.
    if (!Audio::Started() || Audio::IsNullDevice())
        return;
    for (auto &[key, chunk] : pitched_)
        Mix_FreeChunk(chunk);
    if (chunk_)
        Mix_FreeChunk(chunk_);
}

Mix_Chunk *AudioClip::Pitched(float pitch) {
    // Pitches are told apart by the hundredth: 1.256 becomes 126, and 1.004 becomes 100, which is
    // the unchanged chunk.
    int key = static_cast<int>(std::lround(pitch * 100));
    if (!chunk_ || key == 100 || key <= 0)
        return chunk_;
    if (auto it = pitched_.find(key); it != pitched_.end())
        return it->second;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&freq, &format, &channels) || SDL_AUDIO_BITSIZE(format) != 16 || channels <= 0) {
        Log::Error("sound " + path_ + ": the mixer's format cannot be pitched; it plays at its own pitch");
        pitched_[key] = nullptr;
        return chunk_;
    }
    // A frame is one 2-byte sample per channel, so 176400 bytes of stereo make 44100 frames. The
    // resampler gets the rounded pitch, so the copy fits every pitch that shares its key.
    size_t frames = chunk_->alen / (2 * size_t(channels));
    std::vector<int16_t> samples =
        ResamplePitch(reinterpret_cast<const int16_t *>(chunk_->abuf), frames, channels, key / 100.0f);
    // The mixer owns a buffer it was handed as its own: copied into SDL's memory, freed with the chunk.
    Uint32 bytes = Uint32(samples.size() * sizeof(int16_t));
    // At least 2 bytes, so that an empty result still gets a real buffer and null means only that
    // memory ran out.
    auto *buffer = static_cast<Uint8 *>(SDL_malloc(std::max<Uint32>(bytes, 2)));
    if (!buffer)
        return chunk_;
    if (bytes)
        std::memcpy(buffer, samples.data(), bytes);
    Mix_Chunk *chunk = Mix_QuickLoad_RAW(buffer, bytes);
    if (chunk) {
        // Mix_QuickLoad_RAW marks the buffer as not its own; this flag makes Mix_FreeChunk release
        // it along with the struct.
        chunk->allocated = 1;
        chunk->volume = chunk_->volume;
    } else {
        SDL_free(buffer);
    }
    pitched_[key] = chunk;
    return chunk ? chunk : chunk_;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string &path) {
    auto &cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    // Has to run before IsNullDevice is asked, since the choice of device is made at start.
    Audio::EnsureStarted();
    std::shared_ptr<AudioClip> clip;
    auto file = Resources::Find(path, {".ogg", ".wav", ".mp3", ""});
    if (!file) {
        Log::Error("sound not found, it stays silent: " + (path.empty() ? std::string("(empty path)") : path));
    } else if (Audio::IsNullDevice()) {
        std::string error;
        std::string ext = file->extension().string();
        float length = ext == ".wav" ? WavLength(file->string(), error) : ContainerLength(file->string(), error);
        if (length < 0)
            Log::Error("sound " + path + " cannot be read: " + error);
        else
            clip = std::make_shared<AudioClip>(path, length, nullptr);
    } else {
        // Despite its name, this also decodes the compressed formats, and it converts to the
        // mixer's format.
        Mix_Chunk *chunk = Mix_LoadWAV(file->string().c_str());
        if (!chunk)
            Log::Error("sound " + path + " cannot be read: " + Mix_GetError());
        else
            clip = std::make_shared<AudioClip>(path, ChunkLength(chunk), chunk);
    }
    // Misses are kept too, so a missing sound is reported once and not looked for on every play.
    cache[path] = clip;
    return clip;
}

// The fallback also answers when the mixer cannot be queried.
int AudioClip::OutputRate() {
    Audio::EnsureStarted();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Audio::IsNullDevice() && Mix_QuerySpec(&freq, &format, &channels) && freq > 0)
        return freq;
    return 44100;
}

int AudioClip::OutputChannels() {
    Audio::EnsureStarted();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Audio::IsNullDevice() && Mix_QuerySpec(&freq, &format, &channels) && channels > 0)
        return channels;
    return 2;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<int16_t> &samples) {
    int rate = OutputRate(), channels = OutputChannels();
    // Samples that do not fill a last frame are dropped: 5 samples in stereo make 2 frames.
    size_t frames = samples.size() / size_t(channels);
    if (frames == 0)
        return nullptr;
    float length = float(double(frames) / rate);
    // The null device needs only the length to time a play, so no samples are kept.
    if (Audio::IsNullDevice())
        return std::make_shared<AudioClip>(std::move(name), length, nullptr);
    int freq = 0, devChannels = 0;
    Uint16 format = 0;
    // The samples are copied as they are, without conversion, so the mixer must take 16-bit ones.
    if (!Mix_QuerySpec(&freq, &format, &devChannels) || SDL_AUDIO_BITSIZE(format) != 16) {
        Log::Error("sound " + name + ": the mixer's format takes no decoded samples; it stays silent");
        return nullptr;
    }
    Uint32 bytes = Uint32(frames * size_t(channels) * sizeof(int16_t));
    auto *buffer = static_cast<Uint8 *>(SDL_malloc(bytes));
    if (!buffer)
        return nullptr;
    std::memcpy(buffer, samples.data(), bytes);
    Mix_Chunk *chunk = Mix_QuickLoad_RAW(buffer, bytes);
    if (!chunk) {
        // Until a chunk has taken the buffer over, it must be freed here.
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1;
    return std::make_shared<AudioClip>(std::move(name), length, chunk);
}

void AudioClip::ClearCache() {
    // Drops only the cache's share of each clip; one still held by a channel or a caller lives on.
    // Remembered misses go too, so those paths are looked for again.
    Cache().clear();
}

} // namespace host

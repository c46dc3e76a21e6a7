#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace host {

// A sound by resource path ("Sounds/ui/click", .ogg, .wav or .mp3), decoded once and kept. On the null device
// nothing is decoded for playing, but the length is still read from the file.
class AudioClip {
public:
    // Null when there is no such file (logged once) or it cannot be read (logged).
    static std::shared_ptr<AudioClip> Load(const std::string &path);
    // A clip of decoded interleaved 16-bit samples in the mixer's rate and channels (OutputRate and
    // OutputChannels); not cached. Null for no samples.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<int16_t> &samples);
    // What FromSamples takes: the open mixer's format, or 44 100 Hz stereo on the null device.
    static int OutputRate();
    static int OutputChannels();
    static void ClearCache();

    const std::string &Path() const { return path_; }
    // Seconds.
    float Length() const { return length_; }
    Mix_Chunk *Chunk() const { return chunk_; }
    // The decoded sound played at a pitch (made once per pitch, to the hundredth); the chunk itself at 1, and
    // null on the null device.
    Mix_Chunk *Pitched(float pitch);

    AudioClip(std::string path, float length, Mix_Chunk *chunk);
    ~AudioClip();
    AudioClip(const AudioClip &) = delete;
    AudioClip &operator=(const AudioClip &) = delete;

private:
    std::string path_;
    float length_;
    Mix_Chunk *chunk_;
    std::map<int, Mix_Chunk *> pitched_;
};

} // namespace host

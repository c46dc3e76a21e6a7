#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace host {

// A sound by resource path ("Sounds/ui/click", .ogg, .wav or .mp3), decoded once and kept. On the null device
// nothing is decoded for playing, but the length is still read from the file.
class AudioClip {
public:
    // Null when there is no such file (logged once) or it cannot be read (logged).
    static std::shared_ptr<AudioClip> Load(const std::string &path);
    static void ClearCache();

    const std::string &Path() const { return path_; }
    // Seconds.
    float Length() const { return length_; }
    Mix_Chunk *Chunk() const { return chunk_; }

    AudioClip(std::string path, float length, Mix_Chunk *chunk);
    ~AudioClip();
    AudioClip(const AudioClip &) = delete;
    AudioClip &operator=(const AudioClip &) = delete;

private:
    std::string path_;
    float length_;
    Mix_Chunk *chunk_;
};

} // namespace host

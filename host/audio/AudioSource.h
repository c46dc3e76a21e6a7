#pragma once
#include "host/scene/Component.h"

#include <memory>
#include <string>

namespace host {

class AudioClip;

// A sound on an object: it starts when enabled (when playOnEnable), stops when disabled or destroyed, and
// starts again from the beginning when enabled again, so switching a parent object off silences every source
// under it. The pitch takes effect at the next play: above 1 higher and shorter, below 1 lower and longer.
class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    // Loads the clip by resource path; false when there is none.
    bool SetClip(const std::string &path);
    const std::shared_ptr<AudioClip> &Clip() const { return clip_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    float Pitch() const { return pitch_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    bool playOnEnable = true;

    void Play();
    // Plays from that many seconds into the clip.
    void PlayFrom(float seconds);
    void Stop();
    bool IsPlaying() const;
    // Seconds of the clip, 0 without one.
    float Length() const;
    int Channel() const { return channel_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Template properties: "clip", "volume", "pitch", "loop", "playOnEnable".
    void Load(const nlohmann::json &props) override;

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    int channel_ = -1;
    uint64_t serial_ = 0;
    bool Owns() const;
};

} // namespace host

/*
 * Plays one clip on a channel that is only borrowed: PlayFrom takes a free channel and records its
 * play serial, and later calls touch that channel only while the serial still matches. Volume,
 * pitch and loop are kept here and handed over at each play, so they can be set before anything
 * sounds.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/Audio.h"
#include "host/audio/AudioClip.h"
#include "host/scene/ComponentFactory.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace host {

bool AudioSource::SetClip(const std::string &path) {
    // A failed load leaves the source with no clip, not with the previous one.
    clip_ = AudioClip::Load(path);
    return clip_ != nullptr;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (IsPlaying())
        Audio::SetVolume(channel_, volume_);
}

void AudioSource::Play() {
    PlayFrom(0);
}

void AudioSource::PlayFrom(float seconds) {
    // Stopping first keeps the source from holding two channels.
    Stop();
    if (!clip_)
        return;
    channel_ = Audio::FreeChannel();
    if (Audio::Play(channel_, clip_, volume_, loop_, pitch_, seconds))
        serial_ = Audio::PlaySerial(channel_);
    else
        channel_ = -1;
}

void AudioSource::Stop() {
    // The channel may have been handed to another source since this one's clip ended.
    if (Owns())
        Audio::StopChannel(channel_);
    channel_ = -1;
}

bool AudioSource::Owns() const {
    // If this source recorded serial 7 and the channel now reports 8, another play has taken it
    // over. The sign test keeps -1 out of PlaySerial.
    return channel_ >= 0 && Audio::PlaySerial(channel_) == serial_;
}

bool AudioSource::IsPlaying() const {
    return Owns() && Audio::IsPlaying(channel_);
}

float AudioSource::Length() const {
    return clip_ ? clip_->Length() : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Load(const nlohmann::json &props) {
    if (!props.is_object())
        return;
    if (auto it = props.find("clip"); it != props.end() && it->is_string())
        SetClip(it->get<std::string>());
    if (auto it = props.find("volume"); it != props.end() && it->is_number())
        SetVolume(it->get<float>());
    if (auto it = props.find("pitch"); it != props.end() && it->is_number())
        pitch_ = it->get<float>();
    if (auto it = props.find("loop"); it != props.end() && it->is_boolean())
        loop_ = it->get<bool>();
    if (auto it = props.find("playOnEnable"); it != props.end() && it->is_boolean())
        playOnEnable = it->get<bool>();
}

NURO_COMPONENT(AudioSource);

} // namespace host

#pragma once
#include "base/registry/BaseModule.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace host {
class AudioSource;
class Object;
struct ArmatureEvent;
} // namespace host

namespace NuroGame {

struct SoundData;

// Every sound and piece of music, played from text keys that name SoundData rows. Channel 0 carries effects
// (the sound switch), channel 1 music (the music switch); both go quiet while a video or an advertisement
// plays. A channel is a child object "channel<n>" holding its sources, so switching it off silences them and
// switching it on starts them again from their beginning.
class AudioModule : public host::Component, public BaseModule {
public:
    static AudioModule *Instance();

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // The switches, kept in the local store (absent reads as on).
    bool Audio() const { return audio_switch; }
    void SetAudio(bool on);
    bool Music() const { return music_switch; }
    void SetMusic(bool on);
    bool PlayingVideo() const { return playing_video; }
    void SetPlayingVideo(bool playing);
    bool PlayingAd() const { return playing_ad; }
    void SetPlayingAd(bool playing);

    // The channel's object, made when first asked for.
    host::Object *GetChannel(int channel);

    // The entry point of every key family: a key without a row plays nothing and logs nothing; a row with a
    // delay plays that many real seconds later.
    void PlaySoundByKey(const std::string &key);
    // Plays the row of the key now.
    void Sound(const std::string &key);

    // ---- key families
    // The window's template name ("(Clone)" removed) + "/" + reason ("in", "out", "combine").
    void Sound_UI(const std::string &windowName, const std::string &reason);
    void Sound_Skill(int skillId);
    void Sound_Fire(int fireId);
    void Sound_Map(int mapId);
    // RoomType name + "/" + theme, for room types other than None and themes ZZZ_ThemeData holds.
    void Sound_RoguelikeRoom(int roomType, int themeId);
    void Sound_Animation(const std::string &dataName, const std::string &animationName);
    void Sound_KeyFrame(const std::string &armatureName, const std::string &animationName,
                        const std::string &eventName);
    void Sound_Custom(const std::string &key);
    // The armature player's "soundEvent" frame events.
    void ArmatureEventListener(const std::string &type, const host::ArmatureEvent &event);

    // The remembered source of a channel above 0 (null when none), for the settings panel and tests.
    host::AudioSource *ChannelSource(int channel) const;
    static const char *RoomTypeName(int roomType);

    host::Routine DelayPlay(float seconds, std::string key);
    host::Routine DelayDelAudioSource(float seconds, host::Ref<host::AudioSource> source, int channel);

private:
    static bool HasRow(const std::string &key);
    static std::shared_ptr<const SoundData> FindRow(const std::string &key);
    void ApplyChannel(int channel);
    bool ChannelOn(int channel) const;

    bool music_switch = true;
    bool audio_switch = true;
    bool playing_video = false;
    bool playing_ad = false;
    std::map<int, std::pair<std::string, host::Ref<host::AudioSource>>> channelsounds;

    int startHook_ = 0;
    int soundListener_ = 0;
};

} // namespace NuroGame

/*
 * Turns text keys into running audio sources. Each key family builds a key and passes it to
 * PlaySoundByKey, which finds the SoundData row and waits out its delay before Sound loads the
 * clip and attaches a source to the channel object. Sources on channel 0 may overlap, while every
 * other channel remembers one source in channelsounds and replaces it when the clip changes. Two
 * stored switches and the video and advertisement flags decide whether channels 0 and 1 are
 * active. While enabled, the module also answers animation starts and armature sound events;
 * disabling it drops those hooks and the pending routines.
 */
#include "core/audio/AudioModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageError.h"
#include "core/storage/StorageModule.h"
#include "host/armature/ArmatureEvent.h"
#include "host/armature/ArmatureHooks.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/log/Log.h"
#include "host/scene/Object.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/rows/texts/SoundData.h"

#include <algorithm>
#include <unordered_set>

namespace NuroGame {

namespace {

// Tables are read-only for the process, so the key set is read once; a table whose asset is missing plays
// nothing rather than throwing into every caller.
template <class Row> const auto &KeySet() {
    // If reading throws part way, the keys gathered so far are kept. The static is set up once per
    // row type, so neither the read nor its log entry is repeated.
    static const auto keys = [] {
        std::unordered_set<typename Row::KeyType> set;
        try {
            for (auto &k : Row::GetKeys())
                set.insert(k);
        } catch (const std::exception &e) {
            DebugTool::LogError(std::string("声音表读取失败: ") + e.what());
        }
        return set;
    }();
    return keys;
}

bool LoadSwitch(StorageKey key) {
    try {
        return StorageModule::LoadStructDef<bool>(key, true);
    } catch (const StorageError &e) {
        // A damaged switch reads as on; the stored text is left as it is until the player changes it.
        DebugTool::LogError(std::string("声音开关读取失败: ") + e.what());
        return true;
    }
}

} // namespace

AudioModule *AudioModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<AudioModule>() : nullptr;
}

void AudioModule::Init() {
    audio_switch = LoadSwitch(StorageKey::Audio);
    music_switch = LoadSwitch(StorageKey::Music);
    // Runs after both switches are read, so a stored "off" already holds when the channel objects
    // are made.
    ApplyChannel(0);
    ApplyChannel(1);
}

void AudioModule::OnEnable() {
    // Both callbacks capture this, so their ids are kept for OnDisable to take them out again.
    startHook_ = host::ArmatureHooks::AddAnimationStartHook(
        [this](const std::string &dataName, const std::string &animationName) {
            Sound_Animation(dataName, animationName);
        });
    soundListener_ = host::ArmatureHooks::AddSoundEventListener(
        [this](const host::ArmatureEvent &e) { ArmatureEventListener(e.type, e); });
}

void AudioModule::OnDisable() {
    host::ArmatureHooks::RemoveAnimationStartHook(startHook_);
    host::ArmatureHooks::RemoveSoundEventListener(soundListener_);
    startHook_ = soundListener_ = 0;
    // Pending plays and removals go with the routines; their sources stay until the module goes.
    StopAllRoutines();
}

void AudioModule::SetAudio(bool on) {
    audio_switch = on;
    StorageModule::SaveStruct(StorageKey::Audio, on);
    ApplyChannel(0);
}

void AudioModule::SetMusic(bool on) {
    music_switch = on;
    StorageModule::SaveStruct(StorageKey::Music, on);
    ApplyChannel(1);
}

void AudioModule::SetPlayingVideo(bool playing) {
    // Unlike the switches, this flag is not stored. It covers both channels: when a video ends,
    // channel 1 comes back only if the music switch is on and no advertisement is playing.
    playing_video = playing;
    ApplyChannel(0);
    ApplyChannel(1);
}

void AudioModule::SetPlayingAd(bool playing) {
    playing_ad = playing;
    ApplyChannel(0);
    ApplyChannel(1);
}

bool AudioModule::ChannelOn(int channel) const {
    if (channel != 0 && channel != 1)
        return true; // further channels follow no switch
    bool sw = channel == 0 ? audio_switch : music_switch;
    return sw && !playing_video && !playing_ad;
}

void AudioModule::ApplyChannel(int channel) {
    GetChannel(channel)->SetActive(ChannelOn(channel));
}

host::Object *AudioModule::GetChannel(int channel) {
    const std::string name = "channel" + std::to_string(channel);
    if (host::Object *found = GetObject()->Find(name))
        return found;
    host::Object *o = host::Object::Create(name, GetObject());
    // Set before any source is attached, so a new channel that should be quiet does not start one.
    o->SetActive(ChannelOn(channel));
    return o;
}

host::AudioSource *AudioModule::ChannelSource(int channel) const {
    auto it = channelsounds.find(channel);
    return it == channelsounds.end() ? nullptr : it->second.second.Get();
}

// This set lookup lets an unknown key end quietly; FindRow logs only when reading an existing row
// throws.
bool AudioModule::HasRow(const std::string &key) {
    return KeySet<SoundData>().count(key) != 0;
}

std::shared_ptr<const SoundData> AudioModule::FindRow(const std::string &key) {
    if (!HasRow(key))
        return nullptr;
    try {
        return SoundData::GetData(key);
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("声音表读取失败: ") + e.what());
        return nullptr;
    }
}

void AudioModule::PlaySoundByKey(const std::string &key) {
    auto row = FindRow(key);
    if (!row)
        return;
    float delay = row->delay.Value();
    if (delay > 0)
        StartRoutine(DelayPlay(delay, key));
    else
        Sound(key);
}

// The key is taken by value because the coroutine outlives the caller's string, and a reference
// could dangle after the wait. Only the key is carried, so Sound looks the row up again.
host::Routine AudioModule::DelayPlay(float seconds, std::string key) {
    co_await host::WaitRealSeconds{seconds};
    Sound(key);
}

void AudioModule::Sound(const std::string &key) {
    auto row = FindRow(key);
    if (!row)
        return;
    const int channel = row->channel.Value();
    // Channel 0 keeps no entry, so the same effect can sound several times at once.
    if (channel != 0) {
        auto it = channelsounds.find(channel);
        if (it != channelsounds.end()) {
            if (it->second.first.empty()) {
                DebugTool::LogError("没有声音文件");
            } else if (it->second.first == row->sound) {
                return; // the same clip keeps playing from where it is
            } else {
                // The old source goes before the new clip is loaded, so a clip that fails to load
                // leaves the channel silent and without an entry.
                if (host::AudioSource *old = it->second.second.Get())
                    host::Object::DestroyImmediate(old);
                channelsounds.erase(it);
            }
        }
    }
    std::shared_ptr<host::AudioClip> clip = host::AudioClip::Load(row->sound);
    if (!clip)
        return;
    host::Object *holder = GetChannel(channel);
    auto *source = holder->AddComponent<host::AudioSource>();
    source->SetClip(clip);
    source->SetVolume(row->volume.Value());
    source->SetPitch(row->pitch.Value());
    source->SetLoop(row->loop.Value());
    // On a switched-off channel the source waits and starts when the channel comes back on.
    if (source->IsActiveAndEnabled())
        source->Play();
    if (channel != 0)
        channelsounds[channel] = {row->sound, host::Ref<host::AudioSource>(source)};
    // A looping source gets no removal timer. For the others the wait counts real seconds from
    // here, even on a switched-off channel: a 2-second effect started there is gone if the channel
    // returns after 3 seconds.
    if (!row->loop.Value())
        StartRoutine(DelayDelAudioSource(clip->Length(), host::Ref<host::AudioSource>(source), channel));
}

host::Routine AudioModule::DelayDelAudioSource(float seconds, host::Ref<host::AudioSource> source, int channel) {
    co_await host::WaitRealSeconds{seconds};
    if (channel != 0) {
        // Only this source's own entry: a clip that replaced it meanwhile keeps its channel.
        auto it = channelsounds.find(channel);
        // Say clip A on channel 1 is replaced by B before A's timer ends: the entry then holds B's
        // source, which differs from A's, and stays. An entry whose source no longer exists is
        // erased as well.
        if (it != channelsounds.end() && (!it->second.second || it->second.second.Get() == source.Get()))
            channelsounds.erase(it);
    }
    // Null when Sound has already destroyed this source to make room for another clip.
    if (host::AudioSource *s = source.Get())
        host::Object::DestroyImmediate(s);
}

// ---- key families

void AudioModule::Sound_UI(const std::string &windowName, const std::string &reason) {
    if (windowName.empty() || reason.empty())
        return;
    std::string name = windowName;
    static const std::string suffix = "(Clone)";
    // Removes every occurrence, since a copy of a copy carries the suffix twice:
    // "Bag(Clone)(Clone)" with reason "in" gives the key "Bag/in".
    for (size_t at; (at = name.find(suffix)) != std::string::npos;)
        name.erase(at, suffix.size());
    PlaySoundByKey(name + "/" + reason);
}

// Skill, fire and map ids all become bare numbers, so they share one key space: skill 2030 and
// fire 2030 would play the same row.
void AudioModule::Sound_Skill(int skillId) {
    if (skillId > 0)
        PlaySoundByKey(std::to_string(skillId));
}

void AudioModule::Sound_Fire(int fireId) {
    if (fireId > 0)
        PlaySoundByKey(std::to_string(fireId));
}

void AudioModule::Sound_Map(int mapId) {
    if (mapId > 0)
        PlaySoundByKey(std::to_string(mapId));
}

// The array position is the room type number and the text is the first half of a sound key, so
// reordering or respelling a name changes which rows are found.
const char *AudioModule::RoomTypeName(int roomType) {
    static constexpr const char *names[] = {"None", "Start", "Little",    "Big",  "Hecheng",
                                            "Box",  "Boss",  "SuperBoss", "Final"};
    if (roomType < 0 || roomType > 8)
        return "";
    return names[roomType];
}

void AudioModule::Sound_RoguelikeRoom(int roomType, int themeId) {
    if (roomType <= 0 || roomType > 8)
        return;
    if (KeySet<ZZZ_ThemeData>().count(themeId) == 0)
        return;
    // Room type 6 with theme 3 gives "Boss/3".
    PlaySoundByKey(std::string(RoomTypeName(roomType)) + "/" + std::to_string(themeId));
}

void AudioModule::Sound_Animation(const std::string &dataName, const std::string &animationName) {
    if (!dataName.empty() && !animationName.empty())
        PlaySoundByKey(dataName + "/" + animationName);
}

void AudioModule::Sound_KeyFrame(const std::string &armatureName, const std::string &animationName,
                                 const std::string &eventName) {
    // An empty part would leave a malformed key such as "hero//step", so all three are required.
    if (!armatureName.empty() && !animationName.empty() && !eventName.empty())
        PlaySoundByKey(armatureName + "/" + animationName + "/" + eventName);
}

void AudioModule::Sound_Custom(const std::string &key) {
    if (!key.empty())
        PlaySoundByKey(key);
}

// The type argument is not used; the key comes from the event's own armature, animation and event
// names.
void AudioModule::ArmatureEventListener(const std::string &, const host::ArmatureEvent &event) {
    Sound_KeyFrame(event.armatureName, event.animationName, event.name);
}

} // namespace NuroGame

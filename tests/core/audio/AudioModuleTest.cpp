/*
 * Drives the audio module through cues, switches, storage, delays and animation hooks, and judges
 * it by the AudioSource components found on its channel objects. The suite writes short WAV files
 * and small tables into one temporary folder, and the fixture then gives each test a fresh module
 * with an empty store. Sound_* calls form a key, the SoundData row for that key names channel,
 * clip, loop and delay, and the module adds a source to that channel. Most checks step the host
 * clock against clip lengths, so the WAV durations and the step sizes must be changed together.
 */
#include "core/audio/AudioModule.h"
#include "base/registry/RootModule.h"
#include "core/audio/ButtonSound.h"
#include "core/storage/StorageKey.h"
#include "core/storage/StorageModule.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureData.h"
#include "host/armature/ArmatureHooks.h"
#include "host/audio/Audio.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/loop/Time.h"
#include "host/scene/Object.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/rows/texts/SoundData.h"

#include <cstdint>
#include <fstream>

using namespace NuroGame;
using host::AudioSource;
using host::Object;

namespace {

// A silent 8 kHz mono 8-bit WAV of the given length: the null device times plays by it.
void WriteWav(const std::filesystem::path &path, float seconds) {
    // An ofstream does not create missing folders, so the "Sounds" folder has to exist before the
    // file is opened.
    std::filesystem::create_directories(path.parent_path());
    const uint32_t rate = 8000, n = static_cast<uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Integers go out in the machine's own byte order, while WAV expects little-endian, so this
    // writer relies on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char *>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts everything after itself: 36 header bytes plus the samples. For 0.25 s
    // that is n = 2000 and a size of 2036.
    u32(36 + n);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // The byte rate equals the sample rate here, because a frame is one channel of one byte.
    // Stereo or 16-bit samples would need a different value here and in the block size below.
    u32(rate);
    u16(1);
    u16(8);
    out << "data";
    u32(n);
    // Unsigned 8-bit samples rest at 128, not 0, so this value is what makes the clip silent.
    out << std::string(n, static_cast<char>(128));
}

// Every row shares volume 0.8 and pitch 1.0; the music test compares against that 0.8.
SoundData Row(std::string key, int channel, std::string sound, bool loop = false, float delay = 0) {
    SoundData r;
    r.key = std::move(key);
    r.channel = Xint(channel);
    r.sound = std::move(sound);
    r.volume = Xfloat(0.8f);
    r.pitch = Xfloat(1.0f);
    r.loop = Xbool(loop);
    r.delay = Xfloat(delay);
    return r;
}

using nurotest::WriteTable;

class AudioModuleTest : public nurotest::HostTest {
protected:
    static void SetUpTestSuite() {
        root = new nurotest::TempDir();
        const auto &r = root->Path();
        WriteWav(r / "Sounds/click.wav", 0.5f);
        WriteWav(r / "Sounds/pop.wav", 0.25f);
        WriteWav(r / "Sounds/home.wav", 2.0f);
        WriteWav(r / "Sounds/fight.wav", 2.0f);
        // Several rows are there to rule out a missing row as the reason for silence: "None/3" and
        // "Boss/4" exist yet must not play through Sound_RoguelikeRoom. "silent" names a clip that
        // is never written, and "home_again" shares its clip with "11" under a different key.
        WriteTable(r, "SoundData",
                   SoundData::Encode({
                       Row("click", 0, "Sounds/click"),
                       Row("pop", 0, "Sounds/pop"),
                       Row("11", 1, "Sounds/home", true),
                       Row("Boss/3", 1, "Sounds/fight", true),
                       Row("home_again", 1, "Sounds/home", true),
                       Row("ShopFrame/in", 0, "Sounds/pop"),
                       Row("7", 0, "Sounds/click"),
                       Row("late", 0, "Sounds/pop", false, 0.5f),
                       Row("jingle", 2, "Sounds/click"),
                       Row("silent", 2, "Sounds/none"),
                       Row("knight/attack", 0, "Sounds/pop"),
                       Row("knight/attack/soundEvent", 0, "Sounds/click"),
                       Row("None/3", 0, "Sounds/pop"),
                       Row("Boss/4", 1, "Sounds/fight", true),
                   }));
        // Theme 3 is the only one listed, so "Boss/3" may play while "Boss/4" is refused despite
        // its row.
        std::vector<ZZZ_ThemeData> themes(1);
        themes[0].ThemeID = 3;
        WriteTable(r, "ZZZ_ThemeData", ZZZ_ThemeData::Encode(themes));
        WriteTable(r, "ModifyExcelData", ModifyExcelData::Encode({}));
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    // The roots, the clip cache and the store are set up before Instance(), because the module
    // takes its stored switches when it is created. Fetching it earlier would let a previous
    // test's switches or clips leak in.
    AudioModuleTest() {
        host::Resources::SetRoots({root->Path()});
        host::AudioClip::ClearCache();
        host::KeyValueStore::Default().DeleteAll();
        audio = AudioModule::Instance();
    }
    // The module goes first, while the resource roots it was using are still in place.
    ~AudioModuleTest() override {
        RootModule::DestroyInstance();
        host::Resources::ResetRoots();
        host::AudioClip::ClearCache();
    }
    // Builds a new list on each call, so it shows the sources present at that moment; call it
    // again after stepping time instead of keeping an old result.
    std::vector<AudioSource *> Sources(int channel) { return audio->GetChannel(channel)->GetComponents<AudioSource>(); }
    static inline nurotest::TempDir *root = nullptr;
    AudioModule *audio = nullptr;
};

TEST_F(AudioModuleTest, ChannelZeroOverlapsAndEachSourceGoesWhenItsClipEnds) {
    audio->PlaySoundByKey("click");
    audio->PlaySoundByKey("click");
    audio->PlaySoundByKey("pop");
    ASSERT_EQ(Sources(0).size(), 3u);
    for (auto *s : Sources(0))
        EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(audio->ChannelSource(0), nullptr); // channel 0 remembers nothing
    // After 0.35 s only the 0.25 s pop is over. The next 0.3 s brings the total to 0.65 s, past
    // the 0.5 s clicks.
    StepSeconds(0.35);
    EXPECT_EQ(Sources(0).size(), 2u); // pop (0.25 s) went
    StepSeconds(0.3);
    EXPECT_TRUE(Sources(0).empty());
    EXPECT_EQ(audio->GetChannel(0)->Name(), "channel0");
}

TEST_F(AudioModuleTest, MusicChannelKeepsOneSourceAndDoesNotRestartTheSameClip) {
    audio->Sound_Map(11);
    ASSERT_EQ(Sources(1).size(), 1u);
    AudioSource *home = Sources(1)[0];
    EXPECT_TRUE(home->Loop());
    EXPECT_FLOAT_EQ(home->Volume(), 0.8f);
    int playChannel = home->Channel();
    // The play serial changes when a play starts on the host channel, so an equal serial later
    // proves the clip ran on without a restart, which IsPlaying alone could not show.
    uint64_t serial = host::Audio::PlaySerial(playChannel);
    StepSeconds(0.5);
    // The same clip asked for again, even under another key: nothing changes.
    audio->Sound_Map(11);
    audio->PlaySoundByKey("home_again");
    ASSERT_EQ(Sources(1).size(), 1u);
    EXPECT_EQ(Sources(1)[0], home);
    EXPECT_EQ(home->Channel(), playChannel);
    EXPECT_EQ(host::Audio::PlaySerial(playChannel), serial); // not played again
    EXPECT_TRUE(home->IsPlaying());
    // Another clip replaces it.
    audio->Sound_RoguelikeRoom(6, 3);
    // Arguments 6 and 3 lead to the key "Boss/3", whose clip is the fight music; the count of one
    // shows the home source was replaced and not joined.
    ASSERT_EQ(Sources(1).size(), 1u);
    EXPECT_EQ(Sources(1)[0]->Clip()->Path(), "Sounds/fight");
    EXPECT_EQ(audio->ChannelSource(1), Sources(1)[0]);
    // A looping clip is never removed.
    StepSeconds(5);
    // The fight clip lasts 2 s, so the 5 s step runs past its end twice.
    EXPECT_EQ(Sources(1).size(), 1u);
}

TEST_F(AudioModuleTest, NonLoopingCueFreesItsChannelWhenItEnds) {
    audio->PlaySoundByKey("jingle");
    ASSERT_NE(audio->ChannelSource(2), nullptr);
    EXPECT_TRUE(audio->GetChannel(2)->ActiveSelf()); // channels above 1 follow no switch
    // The jingle plays the 0.5 s click clip without looping, so 0.6 s is enough for its source and
    // the channel's memory of it to go.
    StepSeconds(0.6);
    EXPECT_EQ(audio->ChannelSource(2), nullptr);
    EXPECT_TRUE(Sources(2).empty());
    // A missing clip plays nothing and remembers nothing.
    audio->PlaySoundByKey("silent");
    EXPECT_TRUE(Sources(2).empty());
    EXPECT_EQ(audio->ChannelSource(2), nullptr);
}

TEST_F(AudioModuleTest, SwitchesSilenceTheirChannelAndRestartSourcesFromTheStart) {
    audio->SetAudio(false);
    audio->PlaySoundByKey("click");
    ASSERT_EQ(Sources(0).size(), 1u);
    EXPECT_FALSE(audio->GetChannel(0)->ActiveSelf());
    EXPECT_FALSE(Sources(0)[0]->IsPlaying()); // present but silent
    // The source has not been playing during this step and must still be there afterwards: a
    // source that is merely silenced does not count as finished.
    StepSeconds(0.2);
    audio->SetAudio(true);
    ASSERT_EQ(Sources(0).size(), 1u);
    EXPECT_TRUE(Sources(0)[0]->IsPlaying());

    audio->Sound_Map(11);
    AudioSource *music = Sources(1)[0];
    uint64_t before = host::Audio::PlaySerial(music->Channel());
    audio->SetPlayingVideo(true);
    EXPECT_FALSE(audio->GetChannel(1)->ActiveSelf());
    EXPECT_FALSE(audio->GetChannel(0)->ActiveSelf());
    EXPECT_FALSE(music->IsPlaying());
    audio->SetPlayingVideo(false);
    EXPECT_TRUE(music->IsPlaying());
    // A resumed play would keep its serial; a different one shows that switching the channel back
    // on starts the music anew.
    EXPECT_NE(host::Audio::PlaySerial(music->Channel()), before); // started again, from its beginning

    // The ad flag mutes both until it clears; the music switch keeps channel 1 off after it.
    audio->SetPlayingAd(true);
    // The music switch is changed while the ad flag already mutes both channels, so its effect
    // shows only once the flag clears. Channel state therefore has to be worked out from all flags
    // together, not from the last one set.
    audio->SetMusic(false);
    audio->SetPlayingAd(false);
    EXPECT_TRUE(audio->GetChannel(0)->ActiveSelf());
    EXPECT_FALSE(audio->GetChannel(1)->ActiveSelf());
}

TEST_F(AudioModuleTest, SwitchesAreStoredAndAbsentReadsAsOn) {
    EXPECT_TRUE(audio->Audio());
    EXPECT_TRUE(audio->Music());
    // Reading a switch that was never set gives on without writing that default to the store.
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::Music));
    audio->SetMusic(false);
    // Destroying and recreating the module forces a read from the store, so the checks below
    // cannot pass on values left in memory.
    RootModule::DestroyInstance();
    audio = AudioModule::Instance();
    EXPECT_FALSE(audio->Music());
    EXPECT_TRUE(audio->Audio());
    EXPECT_FALSE(audio->GetChannel(1)->ActiveSelf());
    EXPECT_TRUE(audio->GetChannel(0)->ActiveSelf());

    // A damaged switch is reported and reads as on; the stored text is left alone.
    host::KeyValueStore::Default().SetString(StorageModule::KeyName(StorageKey::Audio), "@@not base64@@");
    RootModule::DestroyInstance();
    // Cleared just before the reload, so the error checked below comes from reading the damaged
    // switch.
    log.Clear();
    audio = AudioModule::Instance();
    EXPECT_TRUE(audio->Audio());
    EXPECT_FALSE(log.errors.empty());
    EXPECT_EQ(host::KeyValueStore::Default().GetString(StorageModule::KeyName(StorageKey::Audio)), "@@not base64@@");
}

TEST_F(AudioModuleTest, DelayedCueWaitsRealTimeAlsoWhilePaused) {
    host::Time::SetTimeScale(0);
    audio->PlaySoundByKey("late");
    EXPECT_TRUE(Sources(0).empty());
    // The cue's delay is 0.5 s: nothing has played at 0.4 s, and the source appears by 0.6 s
    // although the time scale is 0.
    StepSeconds(0.4);
    EXPECT_TRUE(Sources(0).empty());
    StepSeconds(0.2);
    EXPECT_EQ(Sources(0).size(), 1u);
    // Disabling the module drops what is pending; the sources stay.
    audio->PlaySoundByKey("late");
    audio->GetObject()->SetActive(false);
    audio->GetObject()->SetActive(true);
    StepSeconds(1.0);
    // One source is left, the first cue's. Its 0.25 s clip would have ended within this second, so
    // disabling dropped its pending removal along with the second cue.
    EXPECT_EQ(Sources(0).size(), 1u);
    // The time scale is set through a static call and is not part of the module, so it is put back
    // by hand. The checks above are all EXPECTs, which cannot leave the test before this line.
    host::Time::SetTimeScale(1);
}

TEST_F(AudioModuleTest, KeyFamiliesFormTheirKeysOrPlayNothing) {
    struct Case {
        std::function<void()> play;
        size_t sounds; // sources on channel 0 afterwards
    };
    // Repeated "(Clone)" suffixes are stripped before the key is formed, so both spellings reach
    // "ShopFrame/in". Sound_Skill and Sound_Fire use the bare number, here the row "7". A zero id
    // or an empty name part yields no sound.
    const Case cases[] = {
        {[&] { audio->Sound_UI("ShopFrame(Clone)", "in"); }, 1},
        {[&] { audio->Sound_UI("ShopFrame(Clone)(Clone)", "in"); }, 1},
        {[&] { audio->Sound_UI("ShopFrame", ""); }, 0},
        {[&] { audio->Sound_Skill(7); }, 1},
        {[&] { audio->Sound_Fire(7); }, 1},
        {[&] { audio->Sound_Skill(0); }, 0},
        {[&] { audio->Sound_Fire(0); }, 0},
        {[&] { audio->Sound_Map(0); }, 0},
        {[&] { audio->Sound_RoguelikeRoom(0, 3); }, 0}, // None plays nothing though "None/3" has a row
        {[&] { audio->Sound_Animation("knight", "attack"); }, 1},
        {[&] { audio->Sound_Animation("", "attack"); }, 0},
        {[&] { audio->Sound_KeyFrame("knight", "attack", "soundEvent"); }, 1},
        {[&] { audio->Sound_Custom("click"); }, 1},
        {[&] { audio->Sound_Custom("no_such_key"); }, 0},
        {[&] { audio->Sound_Custom(""); }, 0},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(i++);
        c.play();
        EXPECT_EQ(Sources(0).size(), c.sounds);
        // Empties channel 0 so that each case counts from zero; without it the expected numbers
        // would have to add up from case to case.
        for (auto *s : Sources(0))
            Object::DestroyImmediate(s);
    }
    // A theme ZZZ_ThemeData lacks plays nothing even with a row.
    audio->Sound_RoguelikeRoom(6, 4);
    EXPECT_TRUE(Sources(1).empty());
    // The same call with a listed theme does play, which shows that the theme check stopped the
    // one before and not the key family.
    audio->Sound_RoguelikeRoom(6, 3);
    EXPECT_EQ(Sources(1).size(), 1u);
    // Keys without rows log nothing.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(AudioModuleTest, ArmatureHooksAndButtonsPlayTheirKeys) {
    // The player's start hook and sound dispatcher reach the module while it is enabled.
    host::ArmatureHooks::NotifyAnimationStart("knight", "attack");
    host::ArmatureEvent e;
    e.type = host::ArmatureEvent::FrameEvent;
    e.name = "soundEvent";
    e.armatureName = "knight";
    e.animationName = "attack";
    host::ArmatureHooks::DispatchSoundEvent(e);
    // The start hook plays "knight/attack" and the event plays "knight/attack/soundEvent", in call
    // order, which is why the first source holds pop and the second click.
    ASSERT_EQ(Sources(0).size(), 2u);
    EXPECT_EQ(Sources(0)[0]->Clip()->Path(), "Sounds/pop");
    EXPECT_EQ(Sources(0)[1]->Clip()->Path(), "Sounds/click");

    audio->GetObject()->SetActive(false);
    host::ArmatureHooks::NotifyAnimationStart("knight", "attack");
    host::ArmatureHooks::DispatchSoundEvent(e);
    audio->GetObject()->SetActive(true);
    // Still the two earlier sources: hooks fired while the module was disabled are lost, not
    // queued for when it returns. No time is stepped in this test, so no clip can end and distort
    // the count.
    EXPECT_EQ(Sources(0).size(), 2u);

    Object *button = Object::Create("Ok");
    auto *bs = button->AddComponent<ButtonSound>();
    bs->Load(nlohmann::json{{"PressDownEventKey", "pop"}, {"PressUpEventKey", ""}});
    bs->OnPointerDown({});
    bs->OnPointerUp({});
    // Pressing down adds the third source; the empty release key adds none.
    EXPECT_EQ(Sources(0).size(), 3u);
}

} // namespace

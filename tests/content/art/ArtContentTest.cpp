// The content names only pictures, clips and armatures that exist, authored or drawn by the build's
// generators (tools/art, tools/sounds), and the rigs have what the fight plays. New content passes as long as
// it names things in the picture folders and the generators cover its rows.
#include "ContentRefs.h"
#include "host/armature/ArmatureData.h"
#include "host/scene/Resources.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using art::ContentRef;
using nlohmann::json;

namespace {

// The path is built from the source directory given at build time, so the tests find the shipped
// assets whatever folder they are started from.
const fs::path kAssets = fs::path(NURO_SOURCE_DIR) / "assets";

// Zeros stand for a header that could not be read. A rate of 0 is below the 22050 floor in Check,
// so such a file is reported as sampled at 0 Hz instead of slipping through.
struct Wav {
    int rate = 0;
    double seconds = 0;
};

// Reads the whole file into memory and takes the rate and the length from the header alone; the
// samples are not decoded. A file that cannot be opened gives an empty string and so the zero
// result.
Wav ReadWav(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav w;
    // Little-endian read that yields 0 past the end of the file. The cast through uint8_t keeps a
    // byte of 0x80 or more from being sign-extended: 44 ac 00 00 gives 0x44 + 0xac * 256 = 44100.
    auto u32 = [&](size_t at) {
        return at + 4 <= b.size() ? uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
                                        uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24
                                  : 0u;
    };
    if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0)
        return w;
    // Offsets 24 and 28 are the sample rate and the bytes per second when the fmt chunk follows
    // directly after the 12-byte RIFF header, which is the layout assumed here.
    w.rate = int(u32(24));
    uint32_t bytesPerSecond = u32(28);
    // Walks the chunks, stepping over an 8-byte chunk header plus the size it gives. With a
    // 16-byte fmt chunk the data chunk is met at 12 + 8 + 16 = 36; a data size of 176400 at 88200
    // bytes per second makes 2 seconds. Without a data chunk the length stays 0.
    for (size_t at = 12; at + 8 <= b.size(); at += 8 + u32(at + 4))
        if (b.compare(at, 4, "data") == 0 && bytesPerSecond > 0)
            w.seconds = double(u32(at + 4)) / bytesPerSecond;
    return w;
}

// FindSlot answers with an index and a negative number for a miss, so the first slot, index 0, has
// to count as present.
bool HasSlot(const host::ArmatureData::Skeleton &sk, const std::string &name) {
    return sk.FindSlot(name) >= 0;
}

// What the fight plays and reads on each kind of rig, by the table that names it.
void CheckRig(const host::ArmatureData &data, const host::ArmatureData::Skeleton &sk, const std::string &table,
              const std::string &where, std::vector<std::string> &problems, const std::string &field = "") {
    // Both lists stay empty for a table not named below, so a rig that comes from elsewhere passes
    // this function with no demands on it.
    std::vector<std::string> anims, slots;
    if (table == "CreatureData" && field == "NPCArmatureFile") {
        // The leaderboard statues stand a hero's rig in the city.
        anims = {"own_normal", "own_start"};
    } else if (table == "CreatureData") {
        // This branch must come after the one for NPCArmatureFile: both concern CreatureData, and
        // a statue's rig would otherwise be asked for fight animations and slots it does not need.
        anims = {"stand1", "walk1", "attack1", "hurt1", "dead1"};
        slots = {"move_box", "hit_box", "slot_weapon", "slot_aim", "slot_state", "slot_hit", "slot_ui"};
    } else if (table == "BulletData") {
        anims = {"start"};
    } else if (table == "WeaponData" || table == "WeaponStyleLevelData") {
        anims = {"normal1"};
        slots = {"weapon_png"};
        // The level pictures are looked up in the data file as a whole, not in the one armature.
        // The names are 01 to 09, so putting a 0 before a single digit is enough.
        for (int level = 1; level <= 9; ++level)
            if (!data.FindImage("0" + std::to_string(level)))
                problems.push_back(where + ": " + data.Path() + " has no level image 0" + std::to_string(level));
    }
    // Each missing name becomes a problem of its own and the loop goes on, so one run shows
    // everything a rig lacks.
    for (const std::string &a : anims)
        if (!sk.FindAnimation(a))
            problems.push_back(where + ": armature " + sk.name + " of " + data.Path() + " has no animation " + a);
    for (const std::string &s : slots)
        if (!HasSlot(sk, s))
            problems.push_back(where + ": armature " + sk.name + " of " + data.Path() + " has no slot " + s);
    // A missing dead1 was already reported by the loop above for a fighting creature, and a statue
    // needs none, so a null result is passed over here.
    if (table == "CreatureData")
        if (const auto *dead = sk.FindAnimation("dead1"); dead && dead->duration <= 0)
            problems.push_back(where + ": dead1 of " + sk.name + " takes no time, so the body vanishes at once");
}

// Every name the content under assets gives, checked against the resource roots as they are set.
std::vector<std::string> Check(const fs::path &assets) {
    std::vector<std::string> problems;
    // The scan gives both the table rows and the flat list of references. What it could not read
    // is carried over as problems first, so content that fails to parse cannot pass by having no
    // references.
    art::Content content = art::ScanContent(assets);
    for (const std::string &e : content.errors)
        problems.push_back(e);
    std::set<std::string> seen, soundKeys;
    // The sound keys are gathered before any reference is judged, since a reference may come ahead
    // of the row it names. The type tests matter because get<std::string> throws on a key that is
    // not a string.
    for (const json &row : content.Rows("SoundData"))
        if (row.is_object() && row.contains("key") && row["key"].is_string())
            soundKeys.insert(row["key"].get<std::string>());
    for (const ContentRef &ref : content.refs) {
        switch (ref.kind) {
        case ContentRef::Kind::SoundKey:
            if (!soundKeys.count(ref.path))
                problems.push_back(ref.where + ": no sound row " + ref.path);
            break;
        case ContentRef::Kind::Picture:
            // Content names pictures without an extension, so the lookup is given the ones that
            // are accepted.
            if (!host::Resources::Find(ref.path, {".png", ".jpg"}))
                problems.push_back(ref.where + ": no picture " + ref.path);
            break;
        case ContentRef::Kind::Clip: {
            auto file = host::Resources::Find(ref.path, {".ogg", ".wav", ".mp3"});
            if (!file) {
                problems.push_back(ref.where + ": no clip " + ref.path);
            } else if (file->extension() == ".wav") {
                // Compressed clips need only exist; the rate and length rules apply to .wav files,
                // whose header ReadWav understands.
                Wav w = ReadWav(*file);
                if (w.rate < 22050)
                    problems.push_back(ref.where + ": " + ref.path + " is sampled at " + std::to_string(w.rate) +
                                       " Hz");
                // The table is tested first so that the row is consulted just for sound rows. A
                // missing loop flag counts as false, and a loop whose data chunk was not found has
                // length 0 and is reported as too short.
                if (ref.table == "SoundData" && ref.row.value("loop", false) && w.seconds < 30)
                    problems.push_back(ref.where + ": the loop " + ref.path + " lasts " + std::to_string(w.seconds) +
                                       " s");
            }
            break;
        }
        case ContentRef::Kind::Armature: {
            auto data = host::ArmatureData::Load(ref.path);
            if (!data) {
                problems.push_back(ref.where + ": no armature data " + ref.path);
                break;
            }
            // A reference that names no armature means the first one in the file.
            const host::ArmatureData::Skeleton *sk =
                ref.armature.empty() ? &data->Skeletons().front() : data->FindSkeleton(ref.armature);
            // Leaving here skips the picture check and does not mark the file as seen, so a later
            // reference with a good armature name still has the file's pictures checked.
            if (!sk) {
                problems.push_back(ref.where + ": " + ref.path + " has no armature " + ref.armature);
                break;
            }
            // The rig is checked for every reference that gets this far, because two tables or
            // fields can ask different things of one file. The pictures below depend on the file
            // alone and are checked once per path.
            CheckRig(*data, *sk, ref.table, ref.where, problems, ref.field);
            // Files the content does not carry (drawn by the generator) have their pictures checked here.
            if (seen.insert(ref.path).second)
                for (const auto &image : data->Images())
                    if (!host::Resources::Find(image.path, {".png", ".jpg"}))
                        problems.push_back(ref.path + " image " + image.name + ": no picture " + image.path);
            break;
        }
        }
    }
    return problems;
}

// Puts a line break before each problem, so the list starts below the text that the assertion
// prints; no problems give an empty string.
std::string Lines(const std::vector<std::string> &problems) {
    std::string text;
    for (const std::string &p : problems)
        text += "\n  " + p;
    return text;
}

// The resource roots and the armature cache live outside the fixture and outlast a test. Some
// tests here point the roots at a temporary folder, so both are reset around each test to keep one
// from reading another's files or loaded rigs.
class ArtContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Resources::ResetRoots();
        host::ArmatureData::ClearCache();
    }
    // Runs after the test body has ended and its local TempDir is gone, so the roots must not go
    // on pointing there.
    void TearDown() override {
        host::Resources::ResetRoots();
        host::ArmatureData::ClearCache();
    }
};

TEST_F(ArtContentTest, ShippedContentNamesOnlyWhatExists) {
    std::vector<std::string> problems = Check(kAssets);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << Lines(problems);
}

// Clips of different names sound different: a hit is not a death, a shot of one kind not one of another. Two rows
// that want one sound name one clip.
TEST_F(ArtContentTest, EachClipTheSoundTableNamesSoundsItsOwn) {
    art::Content content = art::ScanContent(kAssets);
    std::map<std::string, std::string> byAudio; // the samples -> the first clip that has them
    // A set, so rows that share one clip count once and are no fault. Its sorted order also fixes
    // which of two equal clips is named as the first.
    std::set<std::string> clips;
    for (const json &row : content.Rows("SoundData"))
        if (row.is_object() && row.contains("sound") && row["sound"].is_string())
            clips.insert(row["sound"].get<std::string>());
    // Keeps the test from passing on nothing when the table is empty or was not read.
    ASSERT_GE(clips.size(), 20u);
    std::vector<std::string> problems;
    for (const std::string &clip : clips) {
        auto file = host::Resources::Find(clip, {".wav", ".ogg", ".mp3"});
        if (!file)
            continue; // ShippedContentNamesOnlyWhatExists reports it
        std::ifstream in(*file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Drops the 44 bytes of a plain wav header so that the rest is compared. A file of 44
        // bytes or less is kept whole, since cutting it would leave an empty string that equals
        // any other.
        std::string audio = bytes.size() > 44 ? bytes.substr(44) : bytes;
        // emplace leaves an existing entry alone, so the value found is the earlier clip and the
        // message names both sides of the pair.
        auto [it, fresh] = byAudio.emplace(audio, clip);
        if (!fresh)
            problems.push_back(clip + " sounds exactly like " + it->second);
    }
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// Every creature row has its own rig, whatever file the row names today, with the fight's slots and animations.
TEST_F(ArtContentTest, EveryCreatureKindHasItsOwnRig) {
    art::Content content = art::ScanContent(kAssets);
    ASSERT_FALSE(content.Rows("CreatureData").empty());
    std::vector<std::string> problems;
    for (const json &row : content.Rows("CreatureData")) {
        // The id gives both the file and the armature name: creature 2999 must have an armature
        // 2999 in Armatures/creature/2999_Data. The row's own ArmatureFile is not looked at.
        std::string id = std::to_string(row.value("creatureID", 0LL));
        std::string path = "Armatures/creature/" + id + "_Data";
        auto data = host::ArmatureData::Load(path);
        if (!data) {
            problems.push_back("creature " + id + ": no rig " + path);
            continue;
        }
        const auto *sk = data->FindSkeleton(id);
        if (!sk) {
            problems.push_back(path + " has no armature " + id);
            continue;
        }
        // No field is passed, so the full set of fight animations and slots is asked for and not
        // the short one of the statues.
        CheckRig(*data, *sk, "CreatureData", "creature " + id, problems);
        for (const auto &image : data->Images())
            if (!host::Resources::Find(image.path, {".png"}))
                problems.push_back(path + ": no picture " + image.path);
        EXPECT_GE(data->Images().size(), 3u) << path << " should be drawn in parts";
    }
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// A small content folder with one fault of each kind: the check names each, and nothing else.
TEST_F(ArtContentTest, EachMissingNameIsReportedWithWhereItComesFrom) {
    nurotest::TempDir dir;
    // The folder has the shape of the shipped one, with tables beside resources, because Check
    // takes the assets folder and finds the tables from it.
    fs::path assets = dir.Path() / "assets", res = assets / "resources";
    fs::create_directories(assets / "tables");
    fs::create_directories(res / "Prefabs");
    fs::create_directories(res / "Armatures");
    fs::create_directories(res / "Maps");
    fs::create_directories(res / "Image/Item");
    fs::create_directories(res / "Sounds");
    // The stream is a temporary, so the file is flushed and closed before the next statement reads
    // or copies anything.
    auto write = [](const fs::path &p, const std::string &text) { std::ofstream(p) << text; };
    // One of each is present, so only the faults show.
    fs::copy_file(kAssets / "resources/Armatures/bullet_orb_Data.json", res / "Armatures/bullet_orb_Data.json");
    // An empty file will do for a picture, since the check looks for its presence and does not
    // decode it.
    write(res / "Image/Item/gold.png", "");
    fs::create_directories(res / "Image/Bullet");
    write(res / "Image/Bullet/bullet_orb.png", "");
    // The length 44 is passed because the header holds zero bytes that would end the string early.
    // It is just long enough for ReadWav, gives 44100 Hz, and its 0 seconds do no harm as the row
    // is not a loop.
    std::ofstream(res / "Sounds/ok.wav", std::ios::binary) << std::string(
        "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data\0\0\0\0", 44);
    write(assets / "tables/ItemData.json",
          R"([{"typeID": 1, "IconArray": ["Image/Item/gold", "Image/Item/gold_big"]}])");
    write(
        assets / "tables/SoundData.json",
        R"([{"key": "a", "sound": "Sounds/ok", "loop": false}, {"key": "b", "sound": "Sounds/gone", "loop": false}])");
    // Row 1 uses the rig copied above and must stay silent; row 2 names a rig that does not exist.
    write(assets / "tables/BulletData.json",
          R"([{"bulletID": 1, "Armature": "bullet_orb"}, {"bulletID": 2, "Armature": "bullet_none"}])");
    write(
        res / "Prefabs/Frame.json",
        R"({"name": "Frame", "children": [{"name": "Icon", "components": [{"type": "Image", "sprite": "Images/ui/absent"}]}]})");
    // No table names this file, so its missing picture can be reported only if the scan reads the
    // armature files themselves.
    write(res / "Armatures/thing_Data.json",
          R"({"images": {"body": {"width": 10, "height": 10}}, "armatures": [{"name": "thing", "slots": []}]})");
    // The theme's folder is what the map object below is looked up in: Image/Theme/town plus
    // boulder.
    write(assets / "tables/ZZZ_ThemeData.json", R"([{"ThemeID": 1, "Fold": "Image/Theme/town"}])");
    // A statue's rig without the statue's animations; a scene's picture; a button's key without its row.
    fs::create_directories(res / "Armatures/creature");
    // The rig has one of the two statue animations, so exactly one problem is due. If it were
    // judged as a fighter it would give five missing animations and seven missing slots.
    write(res / "Armatures/creature/7_Data.json",
          R"({"images": {}, "armatures": [{"name": "7", "slots": [], "animations": [{"name": "own_normal"}]}]})");
    write(assets / "tables/CreatureData.json",
          R"([{"creatureID": 7, "NPCArmatureFile": "Armatures/creature/7", "NPCArmature": "7"}])");
    fs::create_directories(res / "scenes");
    // The press-down key "a" has a sound row and the press-up key "up" has none, so one button
    // gives a passing and a failing reference.
    write(
        res / "scenes/home.json",
        R"({"name": "home", "children": [{"name": "Bg", "components": [{"type": "Image", "sprite": "Images/ui/sky"}]},)"
        R"( {"name": "Go", "components": [{"type": "ButtonSound", "PressDownEventKey": "a", "PressUpEventKey": "up"}]}]})");
    // A template that sits beside the Prefabs folder.
    write(
        res / "Overlay.json",
        R"({"name": "Overlay", "children": [{"name": "Skip", "components": [{"type": "Image", "sprite": "Images/ui/x"}]}]})");
    write(res / "Maps/room.tmx", R"(<map><objectgroup name="m_item"><object name="boulder" width="64" height="64"/>)"
                                 R"(</objectgroup></map>)");
    // The shipped resources are no longer searched from here on, so they cannot fill in for a name
    // that is missing in the small folder.
    host::Resources::SetRoots({res});

    std::vector<std::string> problems = Check(assets);
    // Each pair is where the name stands and what is said about it. Rows are counted from 1, with
    // the row's key in brackets, as in "BulletData row 2 (2)".
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ItemData row 1 (1) IconArray", "no picture Image/Item/gold_big"},
        {"SoundData row 2 (b) sound", "no clip Sounds/gone"},
        {"BulletData row 2 (2) Armature", "no armature data Armatures/bullet_none_Data"},
        {"Prefabs/Frame.json Icon sprite", "no picture Images/ui/absent"},
        {"Armatures/thing_Data.json image body", "no picture body"},
        {"Maps/room.tmx m_item boulder", "no picture Image/Theme/town/boulder"},
        {"CreatureData row 1 (7) NPCArmatureFile", "has no animation own_start"},
        {"scenes/home.json Bg sprite", "no picture Images/ui/sky"},
        {"scenes/home.json Go ButtonSound PressUpEventKey", "no sound row up"},
        {"Overlay.json Skip sprite", "no picture Images/ui/x"},
    };
    for (auto &[where, says] : expected) {
        bool found = false;
        // Both halves must be found in the same problem; a match spread over two reports would not
        // show that the place and the fault belong together.
        for (const std::string &p : problems)
            found = found || (p.find(where) != std::string::npos && p.find(says) != std::string::npos);
        EXPECT_TRUE(found) << where << ": " << says << Lines(problems);
    }
    // The loop proves that the ten faults are reported, and the count proves that nothing else is:
    // a false alarm would make eleven.
    EXPECT_EQ(problems.size(), expected.size()) << Lines(problems);
}

#if defined(NURO_ARTGEN)
// A creature row added without a spec line, naming a rig file nobody wrote, still gets a rig and pictures, and
// drawing twice gives the same bytes.
TEST_F(ArtContentTest, NewCreatureRowsGetArtWithoutASpecLine) {
    nurotest::TempDir dir;
    fs::path assets = dir.Path() / "assets";
    fs::create_directories(assets / "tables");
    fs::create_directories(assets / "resources");
    std::ofstream(assets / "tables/CreatureData.json")
        << R"([{"creatureID": 2999, "ArmatureFile": "Armatures/creature_new", "ArmatureName": "newt",)"
        << R"( "Icon": "Image/Creature/2999", "CreatureType": 4}])";
    // Runs the generator through the shell, with the paths quoted so that spaces survive. Its
    // normal output is discarded, while its error output still reaches the test log.
    auto run = [&](const fs::path &out) {
        std::string cmd = std::string("\"") + NURO_ARTGEN + "\" --assets \"" + assets.string() + "\" --style \"" +
                          (fs::path(NURO_SOURCE_DIR) / "tools/art").string() + "\" --out \"" + out.string() +
                          "\" > /dev/null";
        return std::system(cmd.c_str());
    };
    // Two runs from the same input go to separate folders. Without both there is nothing to
    // inspect or compare, so a failure ends the test.
    ASSERT_EQ(run(dir.Path() / "a"), 0);
    ASSERT_EQ(run(dir.Path() / "b"), 0);
    // Only the first run's output is searched, so shipped art cannot stand in for something the
    // generator failed to draw.
    host::Resources::SetRoots({dir.Path() / "a"});
    auto named = host::ArmatureData::Load("Armatures/creature_new_Data");
    ASSERT_TRUE(named);
    ASSERT_TRUE(named->FindSkeleton("newt"));
    std::vector<std::string> problems;
    CheckRig(*named, *named->FindSkeleton("newt"), "CreatureData", "new row", problems);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
    EXPECT_TRUE(named->FindSkeleton("newt")->FindSlot("ring") >= 0) << "a boss row is marked";
    EXPECT_TRUE(host::Resources::Find("Image/Creature/2999", {".png"}));
    // The rig is wanted twice: under the file name the row gives, checked above, and under the
    // creature's id.
    EXPECT_TRUE(host::Resources::Find("Armatures/creature/2999_Data", {".json"}));
    for (const auto &entry : fs::recursive_directory_iterator(dir.Path() / "a")) {
        if (!entry.is_regular_file())
            continue;
        // The twin has the same relative path in the second output. If it is missing there, its
        // stream reads as empty text, which differs from a file that has content.
        fs::path twin = dir.Path() / "b" / fs::relative(entry.path(), dir.Path() / "a");
        std::ifstream x(entry.path(), std::ios::binary), y(twin, std::ios::binary);
        std::stringstream sx, sy;
        sx << x.rdbuf();
        sy << y.rdbuf();
        EXPECT_EQ(sx.str(), sy.str()) << entry.path().filename() << " differs between two runs";
    }
}
#endif

} // namespace

/*
 * Checks how game values travel between typed C++ objects and the key-value store. A save
 * serialises the value to a typed binary stream, encodes it as Base64 and writes it under the
 * key's name plus an optional index; a load runs the same path backwards. The fixture gives the
 * tests a store backed by a directory, and many of them look at the raw store next to the module
 * to see what was really written. Integers also pass through a cache in the module, so several
 * tests change the store or drop the registry to tell the two layers apart. The last tests use the
 * same stream format for table files and for the holder types.
 */
#include "core/storage/StorageModule.h"
#include "base/registry/RootModule.h"
#include "base/values/XvalueTraits.h"
#include "host/codec/Base64.h"
#include "host/reflect/Reflect.h"
#include "host/scene/Resources.h"
#include "host/store/KeyValueStore.h"
#include "support/HostFixture.h"

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <fstream>
#include <map>

namespace NuroGame::storagetest {

// Stand-ins for the record classes and the control-style enumeration the owners declare elsewhere; the store
// treats every mappable type alike.
struct UIControl {
    enum class ViewStyle { Left = 0, Right = 1, DynamicLeft = 2, DynamicRight = 3 };
};
// The registered name joins the outer and nested type with a plus sign, as .NET reflection names
// nested types.
NURO_REFLECT_ENUM(UIControl::ViewStyle, "NuroGame.UIControl+ViewStyle", kGameLibrary, Left, Right, DynamicLeft,
                  DynamicRight)

struct StandInItem {
    int type = 0;
    int id = 0;
    int64_t amount = 0;
    bool operator==(const StandInItem &) const = default;
};
NURO_REFLECT(StandInItem, "NuroGame.StandInItem", kGameLibrary, type, id, amount)

struct StandInHero {
    // Mixes a plain int, a holder, a list and a date, so one record exercises nested values of
    // different kinds.
    int HeroID = 0;
    Xint Level;
    std::vector<int> Skills;
    host::DateTime Since;
    bool operator==(const StandInHero &o) const {
        return HeroID == o.HeroID && Level == o.Level && Skills == o.Skills && Since == o.Since;
    }
};
NURO_REFLECT(StandInHero, "NuroGame.StandInHero", kGameLibrary, HeroID, Level, Skills, Since)

} // namespace NuroGame::storagetest

using namespace NuroGame;
using namespace NuroGame::storagetest;
template <class T> using List = host::nrbf::List<T>;

namespace {

// The store is process-wide, so each test points it at its own directory and the destructor moves
// it back to memory. The derived destructor runs before the base class is torn down, so the store
// has left the directory by then.
class StorageTest : public nurotest::HostTest {
protected:
    StorageTest() { Store().Open(dataDir.Str()); }
    ~StorageTest() override { Store().OpenInMemory(); }
    static host::KeyValueStore &Store() { return host::KeyValueStore::Default(); }
    // Closes and opens the database file again, so what is read comes from disk.
    void Reopen() {
        Store().Close();
        Store().Open(dataDir.Str());
    }
};

TEST_F(StorageTest, KeyNamesAndIndexes) {
    // Pins positions at the start, in the middle and far along the enumeration; inserting or
    // removing a key before one of them shifts its number and fails here.
    EXPECT_EQ(static_cast<int>(StorageKey::MaxPassed), 0);
    EXPECT_EQ(static_cast<int>(StorageKey::Heros), 14);
    EXPECT_EQ(static_cast<int>(StorageKey::Lv7PlusNeverShow), 40);
    // The stored name is the enumerator's spelling followed by the index. Correcting the spelling
    // would cut players off from values already stored under it.
    EXPECT_EQ(StorageModule::KeyName(StorageKey::ActicityNotShowToday, 3), "ActicityNotShowToday3");

    host::DateTime when(2024, 5, 6, 7, 8, 9, 0, host::DateTimeKind::Utc);
    StorageModule::SaveStruct(StorageKey::ExpressNextTime, 2, when);
    EXPECT_TRUE(Store().HasKey("ExpressNextTime2"));
    // The entry with index 2 and the entry without an index are separate, so saving one must not
    // make the other appear.
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::ExpressNextTime));
    StorageModule::SaveStruct(StorageKey::ExpressNextTime, when);
    // Both entries exist at this point, which shows that the removal takes only the indexed one.
    StorageModule::RemoveStorage(StorageKey::ExpressNextTime, 2);
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::ExpressNextTime, 2));
    EXPECT_TRUE(StorageModule::HasStruct(StorageKey::ExpressNextTime));
    StorageModule::RemoveStorage(StorageKey::ExpressNextTime, 9); // absent: nothing happens
}

TEST_F(StorageTest, EveryStoredKindRoundTripsThroughTheFile) {
    host::DateTime date(2023, 12, 31, 23, 59, 58, 0, host::DateTimeKind::Local);
    // Hero 1002 has an empty list and a default date, so empty members are covered as well as
    // filled ones.
    std::unordered_map<int, StandInHero> heros{{1001, {1001, Xint(7), {3, 4}, date}}, {1002, {1002, Xint(1), {}, {}}}};
    // The order is deliberately not alphabetical: a sorted container would bring "floor" back
    // first.
    tsl::ordered_map<std::string, int> runValues{{"gold", 120}, {"floor", 3}};
    // Key 2 holds an empty list and must come back as a present key, not vanish.
    std::map<int, List<StandInItem>> pending{{1, {{1, 2, 3}, {4, 5, 6}}}, {2, {}}};
    tsl::ordered_set<std::string> orders{"cp-1", "cp-2"};

    StorageModule::SaveStruct(StorageKey::StageMoneyLeftCount, 2);
    // Ticks are 64-bit and far beyond the range of an int, so the load has to ask for int64_t as
    // well.
    StorageModule::SaveStruct(StorageKey::StageMoneyDate, date.Date().Ticks());
    StorageModule::SaveStruct(StorageKey::ExpressNextTime, 0, date);
    StorageModule::SaveStruct(StorageKey::Audio, false);
    StorageModule::SaveStruct(StorageKey::UIControlStyle, UIControl::ViewStyle::DynamicLeft);
    // Wrapped in std::string because the bare literal is a char array, not the type the load asks
    // for.
    StorageModule::SaveStruct(StorageKey::ActicityNotShowToday, 1, std::string("19876"));
    StorageModule::SaveStruct(StorageKey::LockList, List<int>{5, 6, 7});
    StorageModule::SaveStruct(StorageKey::Heros, heros);
    StorageModule::SaveStruct(StorageKey::RoguelikeProcessValues, runValues);
    StorageModule::SaveStruct(StorageKey::RoguelikePickup, List<StandInItem>{{1, 10, 99}});
    StorageModule::SaveStruct(StorageKey::TogetItemDict, pending);
    StorageModule::SaveStruct(StorageKey::CpOrderIDs, orders);
    Reopen();

    EXPECT_EQ(StorageModule::LoadStruct<int>(StorageKey::StageMoneyLeftCount), 2);
    EXPECT_EQ(StorageModule::LoadStruct<int64_t>(StorageKey::StageMoneyDate), date.Date().Ticks());
    host::DateTime back = StorageModule::LoadStruct<host::DateTime>(StorageKey::ExpressNextTime, 0);
    EXPECT_EQ(back, date);
    // The kind is compared on its own so that a date which comes back with the right time but the
    // wrong kind is noticed.
    EXPECT_EQ(back.Kind(), host::DateTimeKind::Local);
    // The default is the opposite of the stored false, so falling back to it would show.
    EXPECT_FALSE(StorageModule::LoadStructDef(StorageKey::Audio, true));
    EXPECT_TRUE(StorageModule::LoadStructDef(StorageKey::Music, true)); // absent reads as the default
    EXPECT_EQ(StorageModule::LoadStruct<UIControl::ViewStyle>(StorageKey::UIControlStyle),
              UIControl::ViewStyle::DynamicLeft);
    EXPECT_EQ(StorageModule::LoadStruct<std::string>(StorageKey::ActicityNotShowToday, 1), "19876");
    // The extra parentheses keep the preprocessor from splitting the macro arguments at the commas
    // in braces or template arguments.
    EXPECT_EQ(StorageModule::LoadStruct<List<int>>(StorageKey::LockList), (List<int>{5, 6, 7}));
    EXPECT_EQ((StorageModule::LoadStruct<std::unordered_map<int, StandInHero>>(StorageKey::Heros)), heros);
    auto runBack = StorageModule::LoadStruct<tsl::ordered_map<std::string, int>>(StorageKey::RoguelikeProcessValues);
    // Asserted rather than expected, because the next check dereferences begin(), which an empty
    // map does not allow.
    ASSERT_EQ(runBack.size(), 2u);
    EXPECT_EQ(runBack.begin()->first, "gold"); // stored order kept
    EXPECT_EQ(StorageModule::LoadStruct<List<StandInItem>>(StorageKey::RoguelikePickup),
              (List<StandInItem>{{1, 10, 99}}));
    EXPECT_EQ((StorageModule::LoadStruct<std::map<int, List<StandInItem>>>(StorageKey::TogetItemDict)), pending);
    EXPECT_EQ(StorageModule::LoadStruct<tsl::ordered_set<std::string>>(StorageKey::CpOrderIDs), orders);
}

TEST_F(StorageTest, ValuesAreBase64OfBoxedStreams) {
    StorageModule::SaveStruct(StorageKey::MaxPassed, 5);
    auto bytes = host::Base64::Decode(Store().GetString("MaxPassed"));
    // Stops the test here when decoding fails, since the lines below dereference the result.
    ASSERT_TRUE(bytes);
    // The serialisation header record first, then a System.Int32 box.
    EXPECT_EQ((*bytes)[0], '\0');
    EXPECT_NE(bytes->find("System.Int32"), std::string::npos);
    // The plain deserialiser reads the decoded bytes, so the module adds no framing of its own
    // beyond Base64.
    EXPECT_EQ(host::nrbf::Deserialize<int>(*bytes), 5);
}

TEST_F(StorageTest, UIControlStyleDefaultsToDynamicRight) {
    // Nothing is stored, and the default is 3 rather than 0, so a zero-initialised result would
    // not pass.
    EXPECT_EQ(StorageModule::LoadStructDef(StorageKey::UIControlStyle, UIControl::ViewStyle::DynamicRight),
              UIControl::ViewStyle::DynamicRight);
}

TEST_F(StorageTest, DamagedValuesFailTheLoadNamingTheKeyAndStayStored) {
    // Each plant overwrites the same "Heros" entry with a different kind of damage, so the cases
    // can run in sequence on one store.
    struct Case {
        const char *why;
        std::function<void()> plant;
    };
    // The cases fail at different depths: the text does not decode, the decoded bytes are no
    // complete stream, the stream holds another type, or the entry is not text at all.
    std::vector<Case> cases = {
        {"not Base64", [] { Store().SetString("Heros", "%%% not base64 %%%"); }},
        {"Base64 of no stream", [] { Store().SetString("Heros", host::Base64::Encode("garbage bytes")); }},
        {"an empty text", [] { Store().SetString("Heros", ""); }},
        {"a stream cut short",
         [] {
             std::string s = host::nrbf::Serialize(std::map<int, int>{{1, 2}});
             Store().SetString("Heros", host::Base64::Encode(s.substr(0, s.size() / 2)));
         }},
        {"another type", [] { StorageModule::SaveStruct(StorageKey::Heros, std::string("text")); }},
        {"a plain number stored by another writer", [] { Store().SetInt("Heros", 12); }},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.why);
        c.plant();
        std::string before = Store().GetString("Heros");
        // The kind is recorded beside the text because the SetInt case stores a number, and a load
        // must not turn it into text.
        auto kind = Store().KindOf("Heros");
        try {
            StorageModule::LoadStruct<std::unordered_map<int, StandInHero>>(StorageKey::Heros);
            ADD_FAILURE() << "loaded a damaged value";
        } catch (const StorageError &e) {
            EXPECT_NE(std::string(e.what()).find("Heros"), std::string::npos) << e.what();
            EXPECT_EQ(e.Key(), "Heros");
        }
        // The loads with a default read a damaged value as absent, and say so in the log.
        log.Clear();
        EXPECT_TRUE(StorageModule::LoadStructDef(StorageKey::Heros, std::unordered_map<int, StandInHero>{}).empty());
        // The log was cleared just before the load, so this entry cannot come from an earlier
        // case.
        EXPECT_TRUE(log.HasError("Heros"));
        EXPECT_TRUE(Store().HasKey("Heros"));
        EXPECT_EQ(Store().KindOf("Heros"), kind);
        EXPECT_EQ(Store().GetString("Heros"), before);
    }
    // An absent key fails the same way.
    EXPECT_THROW(StorageModule::LoadStruct<int>(StorageKey::Weapons), StorageError);
}

// A damaged saved-run id or level record must not throw through the title or the stage ladder: it reads as
// absent, is logged, and stays stored as it was.
TEST_F(StorageTest, ADamagedStoredNumberReadsAsAbsent) {
    for (bool withRegistry : {true, false}) {
        SCOPED_TRACE(withRegistry ? "through the module" : "without a registry");
        // Also drops the cached 4 left by the first pass; otherwise the cache would answer 4 where
        // the second pass expects the default 0.
        if (!withRegistry)
            RootModule::DestroyInstance();
        Store().SetString("MaxPassed", "%%% damaged %%%");
        Store().SetString("RoguelikeCurrentTaskID", host::Base64::Encode("cut"));
        log.Clear();
        EXPECT_EQ(StorageModule::LoadInt(StorageKey::MaxPassed, 0), 0);
        EXPECT_EQ(StorageModule::LoadInt(StorageKey::RoguelikeCurrentTaskID, -1), -1);
        // This key was never planted, so it covers plain absence. The defaults 0, -1 and 2 differ
        // to show that the caller's own value is returned.
        EXPECT_EQ(StorageModule::LoadStructDef(StorageKey::RoguelikeCurrentFloorIndex, 2), 2);
        EXPECT_TRUE(log.HasError("MaxPassed"));
        EXPECT_TRUE(log.HasError("RoguelikeCurrentTaskID"));
        EXPECT_EQ(Store().GetString("MaxPassed"), "%%% damaged %%%");
        // A later save is read back.
        StorageModule::SaveInt(StorageKey::MaxPassed, 4);
        EXPECT_EQ(StorageModule::LoadInt(StorageKey::MaxPassed, 0), 4);
        Store().DeleteAll();
    }
}

TEST_F(StorageTest, IntCacheNeverCachesADefault) {
    StorageModule *module = StorageModule::Instance();
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::MaxPassed, 0), 0);
    // Had the default 0 been cached, it would hide the 4 that SaveStruct stores next.
    EXPECT_FALSE(module->IsCached(StorageKey::MaxPassed));
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::LevelMultiple, 1), 1);

    // A value that appears in the store later is still seen.
    StorageModule::SaveStruct(StorageKey::MaxPassed, 4);
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::MaxPassed, 0), 4);
    EXPECT_TRUE(module->IsCached(StorageKey::MaxPassed));

    StorageModule::SaveInt(StorageKey::MaxPassed, 5);
    EXPECT_EQ(StorageModule::LoadStruct<int>(StorageKey::MaxPassed), 5); // written through at once
    Store().DeleteKey("MaxPassed");                                      // behind the module's back: the cache answers
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::MaxPassed, 0), 5);

    StorageModule::SaveInt(StorageKey::AdventureNum, 3);
    StorageModule::RemoveInt(StorageKey::AdventureNum);
    EXPECT_FALSE(StorageModule::HasStruct(StorageKey::AdventureNum));
    // A cached 3 left behind by the removal would be returned here instead of the default.
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::AdventureNum, 0), 0);

    // The cache goes with the registry; the store keeps the value.
    StorageModule::SaveInt(StorageKey::RoguelikeReliveTime, 1);
    RootModule::DestroyInstance();
    // The module is fetched again because the earlier pointer belongs to the registry just
    // destroyed.
    EXPECT_FALSE(StorageModule::Instance()->IsCached(StorageKey::RoguelikeReliveTime));
    // The default is 2, so reading 1 proves the value came from the store.
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::RoguelikeReliveTime, 2), 1);
}

TEST_F(StorageTest, FirstRunWipeRunsOnceAndKeepsEverythingAfter) {
    Store().SetString("left-over", "x");
    StorageModule::DeleteOldVersionData();
    EXPECT_FALSE(Store().HasKey("left-over"));
    // The wipe leaves this flag behind; with it on disk, the call after the second start deletes
    // nothing.
    EXPECT_TRUE(FrameTools::LoadStruct<bool>("Publish"));

    StorageModule::SaveStruct(StorageKey::Weapons, List<int>{1});
    Store().SetString("gid", "g-1");
    Reopen(); // the second start
    StorageModule::DeleteOldVersionData();
    EXPECT_TRUE(StorageModule::HasStruct(StorageKey::Weapons));
    EXPECT_EQ(Store().GetString("gid"), "g-1");
}

TEST_F(StorageTest, AccountChangeWipeDeletesEveryKeyAndTheCache) {
    StorageModule::DeleteOldVersionData();
    StorageModule::SaveInt(StorageKey::MaxPassed, 9);
    StorageModule::SaveStruct(StorageKey::HaveEquipStar3, true);
    Store().SetString("gid", "g-1");
    Store().SetString("deviceID", "123456789012");
    // Entries written straight to the store, outside the module's keys, must go in the wipe too.
    Store().SetInt("Analytics-login-1", 0);
    Store().SetInt("1-1", 4);

    StorageModule::ClearOldUserData();
    Store().SetString("gid", "g-2"); // what the login does next
    auto keys = Store().Keys();
    // Publish has to be present after the wipe, or the next start would count as a first run and
    // erase the new account's data. The comparison is exact, including the order of the keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"Publish", "gid"}));
    EXPECT_TRUE(FrameTools::LoadStruct<bool>("Publish"));
    EXPECT_EQ(StorageModule::LoadInt(StorageKey::MaxPassed, 0), 0); // no stale cached number
}

TEST_F(StorageTest, TableAssetsReadAsRawStreams) {
    std::filesystem::create_directories(dataDir.Path() / "res" / "data");
    host::Resources::SetRoots({dataDir.Path() / "res"});
    std::map<int, StandInItem> table{{1, {1, 2, 3}}, {7, {4, 5, 6}}};
    std::string file = (dataDir.Path() / "res" / "data" / "ItemTable.bytes").string();
    EXPECT_TRUE(FrameTools::SaveToFile(table, file));
    EXPECT_TRUE(log.HasInfo("ItemTable.bytes"));
    log.Clear();
    // Saving identical content still returns true; only the log entry is left out.
    EXPECT_TRUE(FrameTools::SaveToFile(table, file));
    EXPECT_FALSE(log.HasInfo("ItemTable.bytes")); // unchanged: not reported

    EXPECT_EQ((FrameTools::LoadFromFile<std::map<int, StandInItem>>("ItemTable")), table);
    EXPECT_THROW((FrameTools::LoadFromFile<std::map<int, StandInItem>>("Missing")), StorageError);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the load.
    std::ofstream(dataDir.Path() / "res" / "data" / "Broken.bytes") << "not a stream";
    try {
        FrameTools::LoadFromFile<std::map<int, StandInItem>>("Broken");
        ADD_FAILURE();
    } catch (const StorageError &e) {
        EXPECT_NE(std::string(e.what()).find("data/Broken"), std::string::npos);
    }
    // The roots are global and point into this test's directory, so they must not outlive it.
    host::Resources::ResetRoots();
}

TEST(HolderMappingTest, HoldersTravelAsTheirStoredText) {
    std::vector<Xint> values{Xint(2), Xint("damaged!")};
    auto back = host::nrbf::Deserialize<std::vector<Xint>>(host::nrbf::Serialize(values));
    ASSERT_EQ(back.size(), 2u);
    // Base64 of the text "2": the holder keeps its number as encoded decimal text, not as binary.
    EXPECT_EQ(back[0].InternalData, "Mg==");
    EXPECT_EQ(back[1].InternalData, "damaged!"); // a damaged holder stays damaged, and reads 0
    EXPECT_EQ(back[1].Value(), 0);
    EXPECT_EQ(host::nrbf::Deserialize<Xbool>(host::nrbf::Serialize(Xbool(true))).Value(), true);
    EXPECT_EQ(host::nrbf::Deserialize<Xfloat>(host::nrbf::Serialize(Xfloat(0.5f))).Value(), 0.5f);
    std::string stream = host::nrbf::Serialize(Xint(2));
    EXPECT_NE(stream.find("NuroGame.Xint"), std::string::npos);
    EXPECT_NE(stream.find("InternalData"), std::string::npos);
    // The class name travels in the stream, so one holder type is refused where another is
    // expected.
    EXPECT_THROW(host::nrbf::Deserialize<Xint>(host::nrbf::Serialize(Xfloat(1.0f))), std::exception);

    // In reflected records a holder reads from a plain table cell.
    StandInHero h;
    // Skills and Since are missing from the JSON, which must not make the read fail; the plain 6
    // becomes the encoded text "Ng==".
    host::reflect::RecordOf<StandInHero>().FromJson(&h, nlohmann::json::parse(R"({"HeroID": 3, "Level": 6})"));
    EXPECT_EQ(h.Level.InternalData, "Ng==");
}

} // namespace

/*
 * Cross-checks the JSON tables behind the stages, the home portals and the banners against each
 * other and against the map, window and behaviour tree files they name, and returns the broken
 * links as lines of text. The entry point builds a Road, which loads its tables, indexes the enemy
 * rows by roster, and then walks from stages, daily stages and portals down into rooms, maps and
 * creatures. A broken reference does not stop the walk: it is recorded and the check goes on with
 * what still resolves. Loading has to finish first, because the lookups read only loaded rows and
 * the roster index points into them.
 */
#include "StageContentCheck.h"

#include "host/reflect/RecordInfo.h"
#include "host/tmx/TmxData.h"
#include "tables/framework/TableRegistry.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <set>

namespace contentcheck {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The first three rooms are the stage; clearing the third completes it.
constexpr int kStageRooms = 3;
// Transitions all open this one window, whichever ZZZ_TransformData row a room names, so that row
// is only checked for existence.
constexpr int kTransformWindow = 31;
// The home city's ways in: the ordinary entry and the returns from the gold, experience and tower stages.
constexpr int kHomePortals[] = {0, 6, 7, 8};

// Gives nullopt when the file cannot be opened, which callers treat differently from an empty
// file: an empty table source yields an empty string, fails to parse and is reported, while an
// absent one is passed over.
std::optional<std::string> ReadText(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A missing or non-numeric field reads as 0. For optional ids such as TitleID, TransformID and
// DropGroupID, callers take 0 as "none"; for required ones the 0 goes on to a lookup or range
// test.
int Int(const Json &row, const char *field) {
    auto it = row.find(field);
    return it != row.end() && it->is_number() ? it->get<int>() : 0;
}

std::string Text(const Json &row, const char *field) {
    auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An element that is not a number becomes 0 instead of being dropped, so positions and the array's
// length are kept. Entry relies on the length, and the pool walks take a 0 as the end of the list.
std::vector<int> Ints(const Json &row, const char *field) {
    std::vector<int> out;
    auto it = row.find(field);
    if (it != row.end() && it->is_array())
        for (const Json &v : *it)
            out.push_back(v.is_number() ? v.get<int>() : 0);
    return out;
}

// Brings keys to one text form: the number 12 and the string "12" both become 12. This is what
// lets Find(int) match rows whatever type the source used for the key.
std::string KeyText(const Json &key) {
    return key.is_string() ? key.get<std::string>() : key.dump();
}

// One table source by its key field; a missing source reads as a table without rows.
struct Table {
    std::map<std::string, Json> rows;
    // Keys in source order, which the map loses because it sorts them as text ("10" before "2").
    // Each key here also has an entry in rows, so loops over order may dereference Find(key)
    // without a null test.
    std::vector<std::string> order;

    const Json *Find(const std::string &key) const {
        auto it = rows.find(key);
        return it == rows.end() ? nullptr : &it->second;
    }
    const Json *Find(int key) const { return Find(std::to_string(key)); }
};

// What a map file gives the rooms: its object groups by name, each with the names of its rectangles.
struct MapFile {
    // Stays false when the file is missing or does not parse; groups is then empty and the name
    // lookups answer false.
    bool loaded = false;
    std::map<std::string, std::vector<std::string>> groups;

    bool Has(const std::string &group, const std::string &name) const {
        auto it = groups.find(group);
        if (it == groups.end())
            return false;
        for (const std::string &n : it->second)
            if (n == name)
                return true;
        return false;
    }
    bool HasExit() const {
        auto it = groups.find("event");
        if (it == groups.end())
            return false;
        for (const std::string &n : it->second) {
            // "finish_room" followed by digits only, the door number; another suffix is ignored by the hero.
            if (n.rfind("finish_room", 0) != 0)
                continue;
            // The prefix is 11 characters long, so "finish_room12" leaves "12" and counts as an
            // exit, while "finish_room_a" leaves "_a" and the search moves on to the next object.
            std::string door = n.substr(11);
            if (door.find_first_not_of("0123456789") == std::string::npos)
                return true;
        }
        return false;
    }
};

// Selects which rules Room applies. Home allows map pools and skips transitions, drops and
// rosters; Fight demands a roster, a wave trigger and an exit; Last adds the reward chest to the
// demands of Fight.
enum class RoomKind { Home, Fight, Last };

class Road {
public:
    Road(fs::path tables, fs::path resources) : tables_(std::move(tables)), resources_(std::move(resources)) {}

    // The order matters: the tables are loaded, then the rosters are indexed, and only then do
    // Stages and DailyStages run, since Room looks up the rosters. Problems come back in the order
    // they were first found.
    std::vector<std::string> Check() {
        for (const char *name :
             {"ZZZ_StageNewData",     "ZZZ_RoomData",        "ZZZ_MapData",          "ZZZ_RandomMapID",
              "ZZZ_ThemeData",        "ZZZ_TitleData",       "ZZZ_TransformData",    "ZZZ_PortalData",
              "FrameTolvekData",      "ZZZ_EnimyData",       "ZZZ_RandomCreatureID", "CreatureData",
              "PhysiqueLevelData",    "DropGroupNormalData", "DropGroupSpecialData", "WeaponStyleData",
              "WeaponStyleLevelData", "MaterialData",        "LanguageData",         "NPCData",
              "ZZZ_StageMoney",       "ZZZ_StageExp",        "ZZZ_StageTower",       "MainCityTemplatesData"})
            Load(name);
        // Rows without a usable roomTag gather under 0. Room never looks that roster up, because
        // it reports an EnimyID of 0 or less before it reaches the index.
        for (const auto &[key, row] : T("ZZZ_EnimyData").rows)
            rosters_[Int(row, "roomTag")].push_back(&row);
        Stages();
        DailyStages();
        Portals();
        Titles();
        Texts();
        return problems_;
    }

private:
    fs::path tables_, resources_;
    std::map<std::string, Table> loaded_;
    std::map<std::string, std::string> keyFields_;
    // The pointers lead into the rows of ZZZ_EnimyData in loaded_. They hold as long as that table
    // is not loaded again or changed, since std::map does not move its elements when others are
    // added.
    std::map<int, std::vector<const Json *>> rosters_;
    std::map<std::string, MapFile> maps_;
    // Holds each line already reported. One room can be reached from several stages and portals,
    // and its problems would otherwise be repeated for each of them.
    std::set<std::string> reported_;
    std::vector<std::string> problems_;

    void Problem(const std::string &table, const std::string &key, const std::string &what) {
        std::string line = table + " " + key + ": " + what;
        if (reported_.insert(line).second)
            problems_.push_back(std::move(line));
    }

    // A name that was not loaded gets an empty table here, so lookups in it find nothing. The
    // reference stays valid when later calls add more tables.
    const Table &T(const std::string &name) { return loaded_[name]; }

    void Load(const std::string &name) {
        Table &t = loaded_[name];
        std::optional<std::string> text = ReadText(tables_ / (name + ".json"));
        if (!text)
            return;
        // With exceptions turned off, bad JSON gives a discarded value, which is not an array, so
        // broken syntax and a wrong top-level type end in the same report.
        Json rows = Json::parse(*text, nullptr, false);
        if (!rows.is_array()) {
            Problem(name, "", "the source is not an array of rows");
            return;
        }
        // Rows are keyed by the row class's first field, as the packed table is.
        const NuroGame::TableInfo *info = NuroGame::TableRegistry::Find(name);
        // Without record information there is no key field to index by, so the table stays empty
        // and references into it are then reported as missing keys.
        if (!info || !info->record || info->record->Fields().empty())
            return;
        const std::string keyField = info->record->Fields().front()->Name();
        keyFields_[name] = keyField;
        for (const Json &row : rows) {
            // Keeping only rows that have the key field is what allows Entry to read that field
            // from a roster row without testing for it.
            if (!row.is_object() || !row.contains(keyField))
                continue;
            std::string key = KeyText(row[keyField]);
            t.order.push_back(key);
            // For a repeated key the last row wins, while order holds the key twice, so loops over
            // order visit that last row twice.
            t.rows[key] = row;
        }
    }

    bool FileExists(const std::string &path, const char *extension) const {
        return fs::exists(resources_ / (path + extension));
    }

    // Reads and parses each map once and hands out the cached copy afterwards. References stay
    // valid while further maps are added.
    const MapFile &Map(const std::string &path) {
        auto it = maps_.find(path);
        if (it != maps_.end())
            return it->second;
        // The entry is made before the file is read, so a failed load is remembered too and not
        // tried again.
        MapFile &m = maps_[path];
        if (std::optional<std::string> text = ReadText(resources_ / (path + ".tmx")))
            if (std::optional<host::TmxData> tmx = host::TmxData::Parse(*text, path + ".tmx")) {
                m.loaded = true;
                for (const host::TmxObjectGroup &g : tmx->groups)
                    for (const host::TmxObject &o : g.objects)
                        m.groups[g.name].push_back(o.name);
            }
        return m;
    }

    // The window a banner or a transition opens: its row and the template the row names.
    void Window(const std::string &table, const std::string &key, int frameID, const std::string &what) {
        const Json *frame = T("FrameTolvekData").Find(frameID);
        if (!frame) {
            Problem(table, key, fmt::format("{} opens window {}, which has no FrameTolvekData row", what, frameID));
            return;
        }
        std::string path = Text(*frame, "frames_name");
        if (path.empty() || !FileExists(path, ".json"))
            Problem(table, key,
                    fmt::format("{} opens window {}, whose template {} does not exist", what, frameID, path));
    }

    // A group of 0 or less means no drops and passes. Any other id must be a key of both drop
    // tables; one that is only in DropGroupNormalData still gives a report for
    // DropGroupSpecialData.
    void DropGroup(const std::string &table, const std::string &key, int group, const std::string &what) {
        if (group <= 0)
            return;
        for (const char *t : {"DropGroupNormalData", "DropGroupSpecialData"})
            if (!T(t).Find(group))
                Problem(table, key, fmt::format("{} drop group {} is not a key of {}", what, group, t));
    }

    // Weapons of a drop are made at the stage's weapon level in any style the draw picks.
    void WeaponLevel(const std::string &key, int level, const std::vector<int> &groups) {
        // The level only matters if some group can yield a weapon, that is, if its special row has
        // a weaponDropID above 0. Groups without a special row are skipped here because DropGroup
        // reports them.
        bool weapons = false;
        for (int g : groups)
            if (const Json *special = T("DropGroupSpecialData").Find(g))
                weapons = weapons || Int(*special, "weaponDropID") > 0;
        if (!weapons)
            return;
        if (level < 1) {
            Problem("ZZZ_StageNewData", key, fmt::format("its drops hold weapons but DropWeaponLevel is {}", level));
            return;
        }
        for (const std::string &style : T("WeaponStyleData").order)
            if (!T("WeaponStyleLevelData").Find(style + std::to_string(level)))
                Problem("ZZZ_StageNewData", key,
                        fmt::format("its drops hold weapons of level {}, but style {} has no WeaponStyleLevelData "
                                    "row {}{}",
                                    level, style, style, level));
    }

    // Ids from 10001 up are pools, smaller ones are direct CreatureData keys. A pool resolves only
    // if it has at least one member and each member resolves, since a single bad id could be the
    // one drawn.
    bool CreatureSpawns(int id, int depth = 0) {
        if (id >= 10001 && depth < 8) {
            const Json *pool = T("ZZZ_RandomCreatureID").Find(id);
            if (!pool)
                return false;
            std::vector<int> ids = Ints(*pool, "creatureIDArray");
            bool any = false;
            for (int c : ids) {
                // The first id of 0 or less ends the pool: in [7, 9, 0, 12] only 7 and 9 are
                // looked at. A pool that starts with 0 leaves any false and does not resolve.
                if (c <= 0)
                    break;
                if (!CreatureSpawns(c, depth + 1))
                    return false;
                any = true;
            }
            return any;
        }
        // Past eight levels of nesting a pool id lands here as well and is looked up as a plain
        // creature. That bounds the recursion when pools name each other in a circle.
        return T("CreatureData").Find(id) != nullptr;
    }

    // Map id as the room loads it: a plain map in the stage modes, a pool allowed in the home city.
    std::vector<std::string> Templates(const std::string &table, const std::string &key, int mapID, bool pools) {
        std::vector<int> ids;
        if (mapID >= 10001) {
            const Json *pool = pools ? T("ZZZ_RandomMapID").Find(mapID) : nullptr;
            if (!pool) {
                Problem(table, key,
                        pools ? fmt::format("map pool {} is not a key of ZZZ_RandomMapID", mapID)
                              : fmt::format("map {} is a pool id, which this mode does not draw from", mapID));
                return {};
            }
            for (int m : Ints(*pool, "mapIDArray")) {
                if (m <= 0)
                    break;
                ids.push_back(m);
            }
        } else {
            ids.push_back(mapID);
        }
        std::vector<std::string> paths;
        for (int m : ids) {
            const Json *row = T("ZZZ_MapData").Find(m);
            if (!row) {
                Problem(table, key, fmt::format("map {} is not a key of ZZZ_MapData", m));
                continue;
            }
            // The home city's template comes from its own table, one by highest difficulty star.
            std::vector<std::string> candidates{Text(*row, "Template")};
            // Map 11 is the home city. Its own Template is discarded, and each template of
            // MainCityTemplatesData is checked instead, because which one loads depends on the
            // player's stars.
            if (m == 11) {
                candidates.clear();
                for (const std::string &star : T("MainCityTemplatesData").order)
                    candidates.push_back(Text(*T("MainCityTemplatesData").Find(star), "Templates"));
            }
            for (const std::string &path : candidates) {
                if (!Map(path).loaded) {
                    Problem(table, key, fmt::format("map {} names {}.tmx, which does not load", m, path));
                    continue;
                }
                paths.push_back(path);
            }
        }
        return paths;
    }

    // Checks one room and what hangs from it. A missing room is reported against the row that
    // named it, given by table and stageKey; problems inside the room are reported against the
    // room itself, so they collapse to one line when several stages share it. birth is the spawn
    // point the player arrives at.
    void Room(int roomID, RoomKind kind, const std::string &table, const std::string &stageKey, int birth = 0) {
        const Json *room = T("ZZZ_RoomData").Find(roomID);
        if (!room) {
            Problem(table, stageKey, fmt::format("room {} is not a key of ZZZ_RoomData", roomID));
            return;
        }
        const std::string key = std::to_string(roomID);
        if (!T("ZZZ_ThemeData").Find(Int(*room, "ThemeID")))
            Problem("ZZZ_RoomData", key, fmt::format("theme {} is not a key of ZZZ_ThemeData", Int(*room, "ThemeID")));
        if (int title = Int(*room, "TitleID"); title > 0) {
            if (const Json *row = T("ZZZ_TitleData").Find(title))
                Window("ZZZ_RoomData", key, Int(*row, "frameID"), fmt::format("its title {}", title));
            else
                Problem("ZZZ_RoomData", key, fmt::format("title {} is not a key of ZZZ_TitleData", title));
        }
        if (int transform = Int(*room, "TransformID"); transform > 0 && kind != RoomKind::Home) {
            if (T("ZZZ_TransformData").Find(transform))
                Window("ZZZ_RoomData", key, kTransformWindow, fmt::format("its transition {}", transform));
            else
                Problem("ZZZ_RoomData", key, fmt::format("transition {} is not a key of ZZZ_TransformData", transform));
        }

        // Collects the spawn points the map must offer: the arrival point plus the birthIndex of
        // each roster entry. A stage room with entries at 1, 1 and 2 needs birth0, birth1 and
        // birth2.
        std::set<int> births{birth};
        if (kind != RoomKind::Home) {
            DropGroup("ZZZ_RoomData", key, Int(*room, "DropGroupID"), "its");
            int roster = Int(*room, "EnimyID");
            // A fight room with no waves never sends its clear, so the stage could never be finished.
            if (roster <= 0)
                Problem("ZZZ_RoomData", key, "a stage room needs a roster (EnimyID), or it can never be cleared");
            else if (!rosters_.count(roster))
                Problem("ZZZ_RoomData", key, fmt::format("roster {} has no rows in ZZZ_EnimyData", roster));
            else
                for (const Json *entry : rosters_[roster]) {
                    Entry(*entry);
                    births.insert(Int(*entry, "birthIndex"));
                }
        }
        // Each template the room may load must pass by itself, so one map of a pool lacking a
        // spawn point is reported even if the others have it.
        for (const std::string &path : Templates("ZZZ_RoomData", key, Int(*room, "MapID"), kind == RoomKind::Home)) {
            const MapFile &map = Map(path);
            for (int b : births)
                if (!map.Has("event", "birth" + std::to_string(b)))
                    Problem("ZZZ_RoomData", key, fmt::format("its map {} has no event/birth{}", path, b));
            if (kind != RoomKind::Home) {
                if (!map.Has("event", "activeRoom"))
                    Problem("ZZZ_RoomData", key,
                            fmt::format("its map {} has no event/activeRoom, so the waves never start", path));
                if (!map.HasExit())
                    Problem("ZZZ_RoomData", key,
                            fmt::format("its map {} has no event/finish_room exit, so the room cannot be left", path));
            }
            if (kind == RoomKind::Last && !map.Has("boxes", "box1"))
                Problem("ZZZ_RoomData", key,
                        fmt::format("its map {} has no boxes/box1 for the stage's reward chest", path));
            // Objects in this group are named by their NPCData key, so the object's name is looked
            // up as it stands. A map without the group places no such NPCs and passes.
            if (auto it = map.groups.find("NPC_NEW"); it != map.groups.end())
                for (const std::string &npc : it->second)
                    if (!T("NPCData").Find(npc))
                        Problem("ZZZ_RoomData", key,
                                fmt::format("its map {} places {}, which is not a key of NPCData", path, npc));
        }
    }

    // Checks one roster row: its creature, count, behaviour tree, level and physique. The tests
    // are independent, so one bad row can give several reports, except that the physique is only
    // tested once the level row is found.
    void Entry(const Json &entry) {
        const std::string key = KeyText(entry[keyFields_["ZZZ_EnimyData"]]);
        int creature = Int(entry, "CreatureID");
        if (!CreatureSpawns(creature))
            Problem("ZZZ_EnimyData", key, fmt::format("creature {} does not resolve to CreatureData rows", creature));
        if (Int(entry, "Num") < 1)
            Problem("ZZZ_EnimyData", key, "Num below 1 spawns nothing");
        std::string tree = Text(entry, "BtName");
        if (tree.empty() || !FileExists(tree, ".xml"))
            Problem("ZZZ_EnimyData", key, fmt::format("behaviour tree \"{}\" has no file", tree));
        const Json *level = T("PhysiqueLevelData").Find(Int(entry, "Level"));
        if (!level)
            Problem("ZZZ_EnimyData", key,
                    fmt::format("level {} is not a key of PhysiqueLevelData", Int(entry, "Level")));
        else if (Int(entry, "PhysicsID") < 0 || Int(entry, "PhysicsID") >= static_cast<int>(Ints(*level, "Hp").size()))
            Problem("ZZZ_EnimyData", key,
                    fmt::format("physique {} is outside PhysiqueLevelData's arrays", Int(entry, "PhysicsID")));
    }

    void Stages() {
        const Table &stages = T("ZZZ_StageNewData");
        int expected = 1;
        for (const std::string &key : stages.order) {
            const Json &stage = *stages.Find(key);
            // Depends on source order. Keys 1, 2, 5 report that stage 3 is missing, once and
            // against key 5.
            if (key != std::to_string(expected))
                Problem("ZZZ_StageNewData", key,
                        fmt::format("stage {} is missing: stages run from 1 without gaps", expected));
            // Counting goes on from the key just read, so one gap does not make each later stage
            // report as well.
            expected = std::stoi(key) + 1;
            std::vector<int> rooms = Ints(stage, "RoomIDArray");
            if (rooms.size() < kStageRooms)
                Problem("ZZZ_StageNewData", key,
                        fmt::format("RoomIDArray holds {} rooms, a stage plays {}", rooms.size(), kStageRooms));
            std::vector<int> groups{Int(stage, "DropGroupID")};
            // Only the first three rooms are checked, and the one at index 2 is the Last. With
            // four rooms the fourth is ignored; with two, neither is held to the reward chest
            // rule.
            for (size_t r = 0; r < rooms.size() && r < kStageRooms; ++r) {
                Room(rooms[r], r + 1 == kStageRooms ? RoomKind::Last : RoomKind::Fight, "ZZZ_StageNewData", key);
                // Room has already reported a missing row, so it is only skipped here. The rooms'
                // drop groups join the stage's own because WeaponLevel tests the stage's weapon
                // level against all of them.
                if (const Json *room = T("ZZZ_RoomData").Find(rooms[r]))
                    groups.push_back(Int(*room, "DropGroupID"));
            }
            DropGroup("ZZZ_StageNewData", key, Int(stage, "DropGroupID"), "its reward");
            WeaponLevel(key, Int(stage, "DropWeaponLevel"), groups);
            if (!T("CreatureData").Find(Int(stage, "BossCreatureID")))
                Problem("ZZZ_StageNewData", key,
                        fmt::format("boss {} is not a key of CreatureData", Int(stage, "BossCreatureID")));
            for (int m : Ints(stage, "ShowDropMaterials"))
                if (m > 0 && !T("MaterialData").Find(m))
                    Problem("ZZZ_StageNewData", key, fmt::format("shown material {} is not a key of MaterialData", m));
            std::string name = Text(stage, "StageName");
            if (!T("LanguageData").Find(name))
                Problem("ZZZ_StageNewData", key, fmt::format("its name \"{}\" has no LanguageData row", name));
        }
    }

    // The gold and experience stages are one fight room each; a tower floor's room lends only its map.
    void DailyStages() {
        for (const char *table : {"ZZZ_StageMoney", "ZZZ_StageExp"})
            for (const std::string &key : T(table).order)
                Room(Int(*T(table).Find(key), "RoomID"), RoomKind::Fight, table, key);
    }

    // First makes sure the fixed ways home exist, then checks each portal's transition and target
    // room. BirthIndex goes along, so the maps of the target room must hold that very spawn point.
    void Portals() {
        const Table &portals = T("ZZZ_PortalData");
        for (int id : kHomePortals)
            if (!portals.Find(id))
                Problem("ZZZ_PortalData", std::to_string(id), "the way home has no portal row");
        for (const std::string &key : portals.order) {
            const Json &portal = *portals.Find(key);
            if (int transform = Int(portal, "TransformID"); transform > 0 && !T("ZZZ_TransformData").Find(transform))
                Problem("ZZZ_PortalData", key,
                        fmt::format("transition {} is not a key of ZZZ_TransformData", transform));
            Room(Int(portal, "RoomID"), RoomKind::Home, "ZZZ_PortalData", key, Int(portal, "BirthIndex"));
        }
    }

    // The texts the banners and the transition show are keys of the language table.
    void Texts() {
        for (auto [table, fields] : std::initializer_list<std::pair<const char *, std::vector<const char *>>>{
                 {"ZZZ_TitleData", {"title", "subtitle"}}, {"ZZZ_TransformData", {"title", "subtitle"}}})
            for (const std::string &key : T(table).order)
                for (const char *field : fields) {
                    std::string text = Text(*T(table).Find(key), field);
                    // An empty title or subtitle is allowed and shows nothing to translate; only a
                    // text that is set must be a language key.
                    if (!text.empty() && !T("LanguageData").Find(text))
                        Problem(table, key, fmt::format("its {} \"{}\" has no LanguageData row", field, text));
                }
    }

    // Covers each banner row, including those no room refers to. Room checks the window of its own
    // title again, so that a broken one is also reported against the room that shows it.
    void Titles() {
        for (const std::string &key : T("ZZZ_TitleData").order)
            Window("ZZZ_TitleData", key, Int(*T("ZZZ_TitleData").Find(key), "frameID"), "the banner");
    }
};

} // namespace

// tables is the folder holding the table sources as name.json; resources is the root under which
// map, window and behaviour tree paths are resolved. Each call starts with a new Road, so edited
// files are read afresh, and an empty result means no problem was found.
std::vector<std::string> StageContentCheck::Check(const fs::path &tables, const fs::path &resources) {
    return Road(tables, resources).Check();
}

} // namespace contentcheck

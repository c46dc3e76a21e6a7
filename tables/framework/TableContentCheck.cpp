/*
 * Reads the JSON source of each registered table into reflected row objects, then runs cross-table
 * rules over them and returns what is wrong as a list of problems. Loading fills one shared
 * Content, which holds the tables, their key indexes and the problem list; the rules then look
 * rows up there and append to the same list, so loading must come first. A table whose source
 * could not be used stays in the map with present false, and rules that depend on its rows skip
 * it, so one missing source is not reported again by each rule. A separate pass lists sources that
 * are valid but hold no rows.
 */
#include "tables/framework/TableContentCheck.h"

#include "base/values/Xbool.h"
#include "base/values/Xfloat.h"
#include "base/values/Xint.h"
#include "host/reflect/RecordInfo.h"
#include "tables/framework/TableRegistry.h"

#include <algorithm>
#include <any>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

namespace NuroGame {

// Row 0, an empty key and an empty field each mean "not known" and are left out. A full line reads
// "StoreData row 3 (key 12), field GetValue: message"; a problem of the whole table reads
// "StoreData: message".
std::string TableProblem::Text() const {
    std::string text = table;
    if (row > 0)
        text += fmt::format(" row {}", row);
    if (!key.empty())
        text += fmt::format(" (key {})", key);
    if (!field.empty())
        text += fmt::format(", field {}", field);
    return text + ": " + message;
}

namespace {

using host::reflect::FieldInfo;
using host::reflect::Json;
using host::reflect::RecordInfo;

// One row object with the place it came from. The number counts from 1 in source order, which
// leaves 0 free to mean the whole table in a problem.
struct SourceRow {
    int number = 0;
    std::string key;
    // Keeps the row object alive without naming its class; FieldInfo is handed the raw pointer and
    // does the typed access.
    std::shared_ptr<void> data;
};

// A registered table and its accepted rows. The values in byKey are positions in rows, so rows
// must not be reordered or erased once they are indexed.
struct SourceTable {
    std::string name;
    const RecordInfo *record = nullptr;
    // True once the source has parsed as an array, even an empty one. Rules test this before they
    // look up fields, as record may be null while it is false.
    bool present = false;
    std::vector<SourceRow> rows;
    std::unordered_map<std::string, size_t> byKey;
};

// The state that loading and all rules share. Rules receive it by mutable reference because both
// Report and Field may add problems.
class Content {
public:
    // A map keeps its elements in place, so references and pointers to a SourceTable stay valid
    // while more tables are added. The transparent comparison lets Find search with a string_view
    // without building a string.
    std::map<std::string, SourceTable, std::less<>> tables;
    std::vector<TableProblem> problems;

    // A null row makes the problem one of the whole table, with number 0 and no key. The row need
    // not be stored in the table yet: loading passes rows that it then rejects.
    void Report(const SourceTable &t, const SourceRow *r, std::string field, std::string message) {
        problems.push_back(
            {t.name, r ? r->number : 0, r ? r->key : std::string(), std::move(field), std::move(message)});
    }

    const SourceTable *Find(std::string_view name) const {
        auto it = tables.find(name);
        return it == tables.end() ? nullptr : &it->second;
    }
    // Keys are compared as text, so id 7 matches only a key written "7". An unknown table answers
    // false, just as a missing key does.
    bool Has(std::string_view table, int id) const {
        const SourceTable *t = Find(table);
        return t && t->byKey.count(std::to_string(id));
    }
    // The pointer leads into the table's rows vector, so it holds only while no row is added; call
    // this after loading. Null when the table or the key is absent.
    const SourceRow *Row(std::string_view table, int id) const {
        const SourceTable *t = Find(table);
        if (!t)
            return nullptr;
        auto it = t->byKey.find(std::to_string(id));
        return it == t->byKey.end() ? nullptr : &t->rows[it->second];
    }

    // A rule that names a field its table lacks is a fault of the rule, reported like any other problem so
    // a renamed field cannot quietly switch a rule off.
    const FieldInfo *Field(const SourceTable &t, std::string_view field) {
        // The insert succeeds only the first time, so a field that several rules ask for, such as
        // EquipArray, is reported once. Callers must still handle the null that comes back each
        // time.
        const FieldInfo *f = t.record ? t.record->Find(field) : nullptr;
        if (!f && reportedRules.insert(t.name + "." + std::string(field)).second)
            Report(t, nullptr, std::string(field), "the content check names a field the row class does not have");
        return f;
    }

    // Values as the game reads them: the holders' values, arrays element by element.
    static int Int(const FieldInfo *f, const SourceRow &r) {
        // The pointer form of any_cast gives null on another type instead of throwing. A field
        // that is neither Xint nor int therefore reads as 0, which rules on single ids take as "no
        // id".
        std::any v = f->Get(r.data.get());
        if (auto *x = std::any_cast<Xint>(&v))
            return x->Value();
        if (auto *i = std::any_cast<int>(&v))
            return *i;
        return 0;
    }
    // Only a vector of Xint is read; a field of any other type gives an empty list, the same as an
    // empty array.
    static std::vector<int> Ints(const FieldInfo *f, const SourceRow &r) {
        std::vector<int> out;
        std::any v = f->Get(r.data.get());
        if (auto *xs = std::any_cast<std::vector<Xint>>(&v))
            for (const Xint &x : *xs)
                out.push_back(x.Value());
        return out;
    }
    // As Ints, but for a vector of Xfloat. An array of whole numbers is not converted; it comes
    // back empty.
    static std::vector<float> Floats(const FieldInfo *f, const SourceRow &r) {
        std::vector<float> out;
        std::any v = f->Get(r.data.get());
        if (auto *xs = std::any_cast<std::vector<Xfloat>>(&v))
            for (const Xfloat &x : *xs)
                out.push_back(x.Value());
        return out;
    }
    // A field that does not hold a string reads as the empty string.
    static std::string Text(const FieldInfo *f, const SourceRow &r) {
        std::any v = f->Get(r.data.get());
        auto *s = std::any_cast<std::string>(&v);
        return s ? *s : std::string();
    }

private:
    // Holds "table.field" for each lookup that has failed, so the same failure is not reported
    // twice.
    std::set<std::string> reportedRules;
};

// Reading the sources -------------------------------------------------------------------------------------

std::string ReadFile(const std::filesystem::path &path, bool &ok) {
    // Binary mode keeps the bytes as they are on each platform. The ok flag says whether the file
    // opened, which lets the caller tell an unreadable source from an empty one, as both give an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return ok ? std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) : std::string();
}

// Expects t.name and t.record to be set and the record to have at least one field. Faults of the
// whole source end the load; faults of a row or a cell are reported and the loop goes on, so one
// pass shows as many problems as it can.
void LoadTable(Content &c, SourceTable &t, const std::filesystem::path &file) {
    bool ok = false;
    std::string text = ReadFile(file, ok);
    if (!ok) {
        c.Report(t, nullptr, "", "the source " + file.filename().string() + " cannot be read");
        return;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which has to be tested
    // before the type.
    Json rows = Json::parse(text, nullptr, false);
    if (rows.is_discarded()) {
        c.Report(t, nullptr, "", "the source is not valid JSON");
        return;
    }
    if (!rows.is_array()) {
        c.Report(t, nullptr, "", "the source is not an array of rows");
        return;
    }
    t.present = true;
    // The first reflected field is the key, so the field order of a row class matters here.
    const FieldInfo *keyField = t.record->Fields().front();
    // The row number comes from the position in the source, not from the count of accepted rows,
    // so it still points at the right place after a rejected row.
    for (size_t i = 0; i < rows.size(); ++i) {
        SourceRow row;
        row.number = static_cast<int>(i) + 1;
        const Json &cells = rows[i];
        if (!cells.is_object()) {
            c.Report(t, &row, "", "expected an object of fields, found " + host::reflect::DescribeJson(cells));
            continue;
        }
        // Fields that the source leaves out keep whatever Create gave them and are not reported;
        // only the key is required.
        row.data = t.record->Create();
        if (!cells.contains(keyField->Name())) {
            c.Report(t, &row, keyField->Name(), "the key field is missing");
            continue;
        }
        // The key is converted before the other cells so that a problem in any of them can name
        // the key. If the conversion throws, the row is dropped, as nothing could refer to it.
        try {
            keyField->FromJson(row.data.get(), cells[keyField->Name()]);
        } catch (const std::exception &e) {
            c.Report(t, &row, keyField->Name(), e.what());
            continue;
        }
        // The key text comes from the converted value, not from the raw cell, so duplicates and
        // lookups are judged on the value that the row really holds.
        row.key = keyField->ToText(row.data.get());
        for (const auto &[name, cell] : cells.items()) {
            const FieldInfo *f = t.record->Find(name);
            if (!f) {
                c.Report(t, &row, name, t.name + " has no such field");
                continue;
            }
            if (f == keyField)
                continue;
            try {
                f->FromJson(row.data.get(), cell);
            } catch (const std::exception &e) {
                // The row is kept despite a bad cell. Its key still resolves, so one wrong value
                // does not also make each reference to this row look broken.
                c.Report(t, &row, name, e.what());
            }
        }
        // The index is the place the row will take, and holds because the push below happens only
        // for a fresh key. On a duplicate the first row wins: the later one is reported with the
        // number of the first and is not stored.
        auto [it, fresh] = t.byKey.emplace(row.key, t.rows.size());
        if (!fresh) {
            c.Report(t, &row, keyField->Name(),
                     fmt::format("key {} is already used by row {}", row.key, t.rows[it->second].number));
            continue;
        }
        // Moved only now, since the reports above still read the row; the index keeps its own copy
        // of the key.
        t.rows.push_back(std::move(row));
    }
}

// Gives each registered table an entry in the map, whether or not its source loads. Looks in both
// directions: for registered tables without a source, and for sources without a registered table.
void LoadAll(Content &c, const std::filesystem::path &folder) {
    for (const TableInfo *info : TableRegistry::All()) {
        SourceTable &t = c.tables[info->name];
        // The name is set before anything can be reported, because Report takes the table's name
        // from here.
        t.name = info->name;
        t.record = info->record;
        if (!t.record || t.record->Fields().empty()) {
            c.Report(t, nullptr, "", "the table has no reflected row class");
            continue;
        }
        std::filesystem::path file = folder / (info->name + ".json");
        if (!std::filesystem::exists(file)) {
            c.Report(t, nullptr, "",
                     "no source " + file.filename().string() +
                         ": the game reads this table, and a missing asset fails its first caller");
            continue;
        }
        LoadTable(c, t, file);
    }
    // The error code keeps a folder that cannot be opened from throwing; the loop then finds no
    // entries.
    std::error_code ec;
    std::vector<std::filesystem::path> strays;
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json" && !TableRegistry::Find(entry.path().stem().string()))
            strays.push_back(entry.path());
    // The order of a directory listing is unspecified, so sorting keeps the report the same from
    // run to run.
    std::sort(strays.begin(), strays.end());
    for (const auto &path : strays)
        c.problems.push_back({path.stem().string(), 0, "", "", "a source with no registered table of that name"});
}

// References ----------------------------------------------------------------------------------------------

// Empty when the id is where it must be; else what is missing.
using Target = std::function<std::string(const Content &, int)>;

Target In(std::string table) {
    // The table name is captured by value because the returned function outlives this call. The
    // Content is passed at check time, so a target can be built without one.
    return [table](const Content &c, int id) {
        return c.Has(table, id) ? std::string() : fmt::format("{} is not a key of {}", id, table);
    };
}

// A drop group is rolled from both of its rows.
Target DropGroup() {
    // Names each of the two tables that lacks the id. If both do, id 5 gives "drop group 5 is not
    // a key of DropGroupNormalData nor of DropGroupSpecialData".
    return [](const Content &c, int id) {
        std::vector<std::string> missing;
        for (const char *t : {"DropGroupNormalData", "DropGroupSpecialData"})
            if (!c.Has(t, id))
                missing.push_back(t);
        if (missing.empty())
            return std::string();
        return fmt::format("drop group {} is not a key of {}", id, fmt::join(missing, " nor of "));
    };
}

// Equipment ids and equipment pool ids share one number space.
Target EquipOrPool() {
    return [](const Content &c, int id) {
        return c.Has("A_EquipData", id) || c.Has("A_EquipDropGroupData", id)
                   ? std::string()
                   : fmt::format("{} is neither an A_EquipData nor an A_EquipDropGroupData key", id);
    };
}

// An enemy roster is the group of ZZZ_EnimyData rows that share a roomTag.
Target Roster() {
    // The id is matched against roomTag, which need not be the key, so the byKey index is of no
    // use and the rows are scanned until one matches.
    return [](const Content &c, int id) {
        const SourceTable *t = c.Find("ZZZ_EnimyData");
        const FieldInfo *f = t && t->record ? t->record->Find("roomTag") : nullptr;
        if (f)
            for (const SourceRow &r : t->rows)
                if (Content::Int(f, r) == id)
                    return std::string();
        return fmt::format("roster {} is the roomTag of no ZZZ_EnimyData row", id);
    };
}

// Below 10001 a map, from there on a map pool.
Target MapOrPool() {
    return [](const Content &c, int id) {
        if (id < 10001)
            return c.Has("ZZZ_MapData", id) ? std::string() : fmt::format("map {} is not a key of ZZZ_MapData", id);
        return c.Has("ZZZ_RandomMapID", id) ? std::string()
                                            : fmt::format("map pool {} is not a key of ZZZ_RandomMapID", id);
    };
}

// Which values of a field are ids: one value when 1 or above; the leading run of entries of 1 or above
// (the pools, which end at the first 0); every entry of 1 or above (0 leaves a slot empty); every entry.
enum class Ids { One, Leading, Positive, Every };

// Ids::One reads the field as a single int, the other modes as an int array. The mode must fit the
// field's type: the wrong one reads 0 or an empty list, and the rule then checks nothing.
void Refer(Content &c, std::string_view table, std::string_view field, Ids ids, const Target &target) {
    const SourceTable *t = c.Find(table);
    if (!t || !t->present)
        return;
    const FieldInfo *f = c.Field(*t, field);
    if (!f)
        return;
    for (const SourceRow &r : t->rows) {
        if (ids == Ids::One) {
            int id = Content::Int(f, r);
            if (id < 1)
                continue;
            std::string missing = target(c, id);
            if (!missing.empty())
                c.Report(*t, &r, f->Name(), missing);
            continue;
        }
        std::vector<int> values = Content::Ints(f, r);
        for (size_t i = 0; i < values.size(); ++i) {
            // For the entries 4, 0, 9, Leading checks only 4, Positive checks 4 and 9, and Every
            // checks all three. With Every the 0 falls through to the target and is reported
            // unless it is a key.
            if (values[i] < 1) {
                if (ids == Ids::Leading)
                    break;
                if (ids == Ids::Positive)
                    continue;
            }
            std::string missing = target(c, values[i]);
            if (!missing.empty())
                c.Report(*t, &r, f->Name(), fmt::format("entry {}: {}", i, missing));
        }
    }
}

// The list of plain id references. A new one is a line here, with the mode that matches how the
// field marks unused slots; references that depend on another field need a rule of their own, as
// StoreDrops has.
void References(Content &c) {
    for (auto [table, field] : std::initializer_list<std::pair<const char *, const char *>>{
             {"A_CheckinData", "DropID"},
             {"MainBoxData", "DropGroupID"},
             {"StoreData", "FirstRechargeExtraDrop"},
             {"ZZZ_StageNewData", "DropGroupID"},
             {"ZZZ_RoomData", "DropGroupID"},
             {"ZZZ_StageMoney", "DropGroupID"},
             {"ZZZ_StageExp", "DropGroupID"},
             {"ZZZ_StageTower", "DropGroupID"},
             {"ZZZ_StageTower", "EnimyDropGroupID"},
             {"Roguelike_TaskFloorData", "BoxDrop"},
             {"Roguelike_TaskFloorData", "BossDrop"},
             {"Roguelike_TaskFloorData", "EnimyDrop"},
             {"Roguelike_TaskFloorData", "RewardDrop"},
             {"A_LevelStarData", "PassDropID"},
             {"A_EquipData", "RepeatDropGroupID"},
             {"DropGroupNormalData", "BanAdDropGroupID"},
         })
        Refer(c, table, field, Ids::One, DropGroup());

    Refer(c, "DropGroupSpecialData", "weaponDropID", Ids::One, In("ZZZ_DropWeaponData"));
    Refer(c, "DropGroupSpecialData", "EquipDropGroupID0", Ids::One, EquipOrPool());
    Refer(c, "DropGroupSpecialData", "EquipDropGroupID1", Ids::One, EquipOrPool());
    Refer(c, "DropGroupSpecialData", "MaterialDropID", Ids::One, In("DropMaterialData"));
    Refer(c, "DropGroupSpecialData", "ScrollDropID", Ids::One, In("Roguelike_ScrollData"));
    // Every, so a 0 in the pool counts as a bad entry and not as an empty slot or an end.
    Refer(c, "A_EquipDropGroupData", "EquipArray", Ids::Every, EquipOrPool());
    Refer(c, "DropMaterialIndexID", "MaterialID", Ids::One, In("MaterialData"));

    Refer(c, "Roguelike_ScrollData", "UnlockMaterialID", Ids::One, In("MaterialData"));
    Refer(c, "Roguelike_ScrollData", "EnergyMaterialID", Ids::One, In("MaterialData"));
    Refer(c, "Roguelike_DefaultMaterial", "DefaultMaterialID", Ids::One, In("MaterialData"));

    Refer(c, "ZZZ_RandomMapID", "mapIDArray", Ids::Leading, In("ZZZ_MapData"));
    Refer(c, "ZZZ_RoomData", "MapID", Ids::One, MapOrPool());
    Refer(c, "ZZZ_RoomData", "ThemeID", Ids::One, In("ZZZ_ThemeData"));
    Refer(c, "ZZZ_RoomData", "TitleID", Ids::One, In("ZZZ_TitleData"));
    Refer(c, "ZZZ_RoomData", "TransformID", Ids::One, In("ZZZ_TransformData"));
    Refer(c, "ZZZ_PortalData", "RoomID", Ids::One, In("ZZZ_RoomData"));
    Refer(c, "ZZZ_PortalData", "TransformID", Ids::One, In("ZZZ_TransformData"));
    Refer(c, "ZZZ_StageNewData", "RoomIDArray", Ids::Positive, In("ZZZ_RoomData"));
    Refer(c, "ZZZ_StageMoney", "RoomID", Ids::One, In("ZZZ_RoomData"));
    Refer(c, "ZZZ_StageExp", "RoomID", Ids::One, In("ZZZ_RoomData"));
    Refer(c, "ZZZ_StageTower", "Room", Ids::One, In("ZZZ_RoomData"));

    Refer(c, "Roguelike_RandomTaskID", "taskIDArray", Ids::Leading, In("Roguelike_TaskData"));
    Refer(c, "Roguelike_TaskData", "RandomTransformGroupID", Ids::One, In("Roguelike_RandomTransformID"));
    Refer(c, "Roguelike_TaskData", "FloorPointArray", Ids::Leading, In("Roguelike_FloorPointData"));
    Refer(c, "Roguelike_FloorPointData", "ThemeID", Ids::One, In("ZZZ_ThemeData"));
    Refer(c, "Roguelike_FloorPointData", "TitleID", Ids::One, In("ZZZ_TitleData"));
    Refer(c, "Roguelike_TaskFloorData", "RandomRoomGroupID", Ids::One, In("Roguelike_RandomRoomGroup"));
    Refer(c, "Roguelike_TaskFloorData", "WeaponLvRandomGroupID", Ids::One, In("Roguelike_WeaponRandomGroup"));
    Refer(c, "Roguelike_TaskFloorData", "FightShopEquipArray", Ids::Positive, EquipOrPool());
    Refer(c, "A_EquipData", "FightShopCostID", Ids::One, In("A_CostData"));
    Refer(c, "Roguelike_RandomRoomGroup", "RoomGroupArray", Ids::Leading, In("Roguelike_RoomGroupData"));
    Refer(c, "Roguelike_RandomTransformID", "transformIDArray", Ids::Leading, In("ZZZ_TransformData"));
    Refer(c, "Roguelike_RandomEnimyData", "mapIDArray", Ids::Leading, Roster());
    Refer(c, "A_LevelStarData", "StrongID", Ids::Positive, In("A_StrongData"));
}

// Store rows deliver their GetValue as a drop group only when they give "drop".
void StoreDrops(Content &c) {
    const SourceTable *t = c.Find("StoreData");
    if (!t || !t->present)
        return;
    const FieldInfo *got = c.Field(*t, "GotType");
    const FieldInfo *value = c.Field(*t, "GetValue");
    if (!got || !value)
        return;
    Target target = DropGroup();
    for (const SourceRow &r : t->rows) {
        if (Content::Text(got, r) != "drop")
            continue;
        // Unlike Refer with Ids::One, this does not skip values below 1: a row that gives "drop"
        // must name a group, so a GetValue of 0 is looked up as well.
        std::string missing = target(c, Content::Int(value, r));
        if (!missing.empty())
            c.Report(*t, &r, value->Name(), missing);
    }
}

// Every drop group has its fixed and its drawn row.
void DropGroupPairs(Content &c) {
    // Both sources must be present. With one missing, each row of the other would be reported, on
    // top of the one problem that loading has already given.
    const SourceTable *normal = c.Find("DropGroupNormalData");
    const SourceTable *special = c.Find("DropGroupSpecialData");
    if (!normal || !special || !normal->present || !special->present)
        return;
    for (auto [from, to] : {std::pair{normal, special}, std::pair{special, normal}})
        for (const SourceRow &r : from->rows)
            if (!to->byKey.count(r.key))
                c.Report(*from, &r, "dropGroupID", fmt::format("drop group {} has no row in {}", r.key, to->name));
}

// Draw counts and weights that the roll can use.
void Draws(Content &c) {
    // Both tables share the Min and Max fields and differ only in the name of their weight field.
    // If one of the three fields is unknown, the other checks on that table are skipped too.
    for (auto [table, weights] : std::initializer_list<std::pair<const char *, const char *>>{
             {"ZZZ_DropWeaponData", "QualityArray"}, {"DropMaterialData", "MaterialPArray"}}) {
        const SourceTable *t = c.Find(table);
        if (!t || !t->present)
            continue;
        const FieldInfo *min = c.Field(*t, "Min");
        const FieldInfo *max = c.Field(*t, "Max");
        const FieldInfo *w = c.Field(*t, weights);
        if (!min || !max || !w)
            continue;
        for (const SourceRow &r : t->rows) {
            if (Content::Int(max, r) < Content::Int(min, r))
                c.Report(*t, &r, "Max",
                         fmt::format("Max {} is below Min {}", Content::Int(max, r), Content::Int(min, r)));
            std::vector<float> ws = Content::Floats(w, r);
            if (ws.empty())
                c.Report(*t, &r, w->Name(), "the weights are empty");
            for (size_t i = 0; i < ws.size(); ++i)
                if (ws[i] < 0)
                    c.Report(*t, &r, w->Name(), fmt::format("entry {}: weight {} is below 0", i, ws[i]));
        }
    }
    // A material weight at position i draws material index i.
    const SourceTable *indexes = c.Find("DropMaterialIndexID");
    // Positions count from 0, so an array of three weights needs the keys 0, 1 and 2 in
    // DropMaterialIndexID. The weight itself is not considered: a position with weight 0 still
    // needs its key.
    if (const SourceTable *t = c.Find("DropMaterialData"); t && t->present && indexes && indexes->present) {
        if (const FieldInfo *w = c.Field(*t, "MaterialPArray"))
            for (const SourceRow &r : t->rows) {
                size_t n = Content::Floats(w, r).size();
                for (size_t i = 0; i < n; ++i)
                    if (!c.Has("DropMaterialIndexID", static_cast<int>(i)))
                        c.Report(*t, &r, w->Name(),
                                 fmt::format("entry {}: {} is not a key of DropMaterialIndexID", i, i));
            }
    }
    if (const SourceTable *t = c.Find("A_EquipDropGroupData"); t && t->present) {
        const FieldInfo *entries = c.Field(*t, "EquipArray");
        const FieldInfo *weights = c.Field(*t, "ProbobilityArray");
        if (entries && weights)
            for (const SourceRow &r : t->rows) {
                // Entries and weights are paired by position, so the two arrays must have the same
                // length. An empty pool that has weights gets both reports.
                size_t n = Content::Ints(entries, r).size(), m = Content::Floats(weights, r).size();
                if (n == 0)
                    c.Report(*t, &r, entries->Name(), "the pool is empty");
                if (n != m)
                    c.Report(*t, &r, weights->Name(), fmt::format("{} weights for {} entries of EquipArray", m, n));
            }
    }
}

// The unlockable materials are exactly the default materials' keys, both ways.
void ScrollMaterials(Content &c) {
    const SourceTable *scrolls = c.Find("Roguelike_ScrollData");
    const SourceTable *defaults = c.Find("Roguelike_DefaultMaterial");
    if (!scrolls || !defaults || !scrolls->present || !defaults->present)
        return;
    const FieldInfo *unlock = c.Field(*scrolls, "UnlockMaterialID");
    if (!unlock)
        return;
    // Filled from all scroll rows before the second loop asks what is absent from it; the two
    // loops cannot be merged.
    std::set<int> unlocked;
    for (const SourceRow &r : scrolls->rows) {
        int m = Content::Int(unlock, r);
        unlocked.insert(m);
        // Each scroll must name a default material, so a value of 0 is checked as well.
        if (!c.Has(defaults->name, m))
            c.Report(*scrolls, &r, unlock->Name(), fmt::format("material {} is not a key of {}", m, defaults->name));
    }
    // The other direction. Keys are stored as text and the set holds numbers, so the key is
    // converted back before the lookup.
    for (const SourceRow &r : defaults->rows)
        if (!unlocked.count(std::stoi(r.key)))
            c.Report(*defaults, &r, "MaterialID",
                     fmt::format("material {} is the UnlockMaterialID of no {} row", r.key, scrolls->name));
}

// A task plays FloorNum floors: that many world-map points and one floor row for each.
void TaskFloors(Content &c) {
    const SourceTable *tasks = c.Find("Roguelike_TaskData");
    const SourceTable *floors = c.Find("Roguelike_TaskFloorData");
    if (!tasks || !tasks->present)
        return;
    const FieldInfo *num = c.Field(*tasks, "FloorNum");
    const FieldInfo *points = c.Field(*tasks, "FloorPointArray");
    if (!num || !points)
        return;
    for (const SourceRow &r : tasks->rows) {
        int n = Content::Int(num, r);
        if (n < 1) {
            c.Report(*tasks, &r, num->Name(), fmt::format("a task needs at least one floor, not {}", n));
            continue;
        }
        std::vector<int> ps = Content::Ints(points, r);
        // Counts the entries before the first one below 1; what follows it is ignored. The points
        // 4, 9, 0, 7 count as 2, which fits a task of 2 floors and is reported for one of 3.
        int leading = static_cast<int>(std::find_if(ps.begin(), ps.end(), [](int p) { return p < 1; }) - ps.begin());
        if (leading != n)
            c.Report(*tasks, &r, points->Name(), fmt::format("{} world-map points for {} floors", leading, n));
        if (floors && floors->present)
            for (int f = 0; f < n; ++f)
                if (!c.Has(floors->name, n * 100 + f + 1))
                    c.Report(*tasks, &r, num->Name(),
                             fmt::format("floor {} plays row {}, which is not a key of {}", f, n * 100 + f + 1,
                                         floors->name));
    }
}

// The room-layout text: tokens "<letter><type><door1><door4><door3><door2>" joined by "-".
void RoomLayouts(Content &c) {
    // Works in two passes for each row: first it splits and checks the tokens, then it follows the
    // doors. Doors can lead to rooms that come later in the text, so the second pass needs the
    // complete map.
    const SourceTable *t = c.Find("Roguelike_RoomGroupData");
    if (!t || !t->present)
        return;
    const FieldInfo *f = c.Field(*t, "Content");
    if (!f)
        return;
    // Token position of door d (1 to 4).
    constexpr int kDoorAt[5] = {0, 2, 5, 4, 3};
    for (const SourceRow &r : t->rows) {
        std::string text = Content::Text(f, r);
        auto bad = [&](const std::string &why) { c.Report(*t, &r, f->Name(), why); };
        std::map<char, std::string> rooms;
        bool ok = true, start = false, superBoss = false, final = false;
        size_t from = 0;
        // Ends at the last token or at the first bad one. An empty text, or one that ends in "-",
        // gives an empty token and is reported as too short.
        while (ok) {
            size_t to = text.find('-', from);
            std::string token = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
            // Checked first, because the tests below and the door lookup read positions 0 to 5
            // directly. Characters after the sixth are ignored.
            if (token.size() < 6) {
                bad(fmt::format("room \"{}\" is shorter than six characters", token));
                ok = false;
                break;
            }
            char letter = token[0];
            if (letter < 'a' || letter > 'p') {
                bad(fmt::format("room \"{}\": {} is no room letter a to p", token, letter));
                ok = false;
                break;
            }
            if (token[1] < '0' || token[1] > '8') {
                bad(fmt::format("room \"{}\": {} is no room type 0 to 8", token, token[1]));
                ok = false;
                break;
            }
            start |= token[1] == '1';
            superBoss |= token[1] == '7';
            final |= token[1] == '8';
            // Keyed by letter, so if a letter comes twice the later token takes the place of the
            // earlier one for the door pass.
            rooms[letter] = token;
            if (to == std::string::npos)
                break;
            from = to + 1;
        }
        // Without all its rooms, a layout would give false reports about doors, so only the token
        // fault is shown.
        if (!ok)
            continue;
        if (!start)
            bad("the layout has no Start room");
        if (superBoss && !final)
            bad("the layout has a SuperBoss room but no Final room");
        // Each room checks its own doors, so a door that exists on one side only is reported from
        // the side that has it. The layout "a1b000-b000a0" passes: door 1 of a leads to b, and
        // door 3 of b leads back to a.
        for (const auto &[letter, token] : rooms)
            for (int d = 1; d <= 4; ++d) {
                char other = token[kDoorAt[d]];
                if (other == '0')
                    continue;
                auto it = rooms.find(other);
                if (it == rooms.end()) {
                    bad(fmt::format("room {} has {} behind door {}, which is no room of the layout", letter, other, d));
                    continue;
                }
                // Door d is entered at the facing door of the room behind it: 1 faces 3, 2 faces 4.
                int facing = (d + 1) % 4 + 1;
                char back = it->second[kDoorAt[facing]];
                if (back != letter)
                    bad(fmt::format("room {} has {} behind door {}, but room {} has {} behind door {}", letter, other,
                                    d, other, back == '0' ? std::string("no door") : std::string(1, back), facing));
            }
    }
}

// Every room of a layout draws its map from the pool of its type, and every fighting room its roster from the
// pool of its type in the theme of the floor it is on; a floor's theme is that of any floor point.
void RoguelikePools(Content &c) {
    const SourceTable *layouts = c.Find("Roguelike_RoomGroupData");
    const SourceTable *points = c.Find("Roguelike_FloorPointData");
    const SourceTable *mapPools = c.Find("ZZZ_RandomMapID");
    if (!layouts || !layouts->present || !mapPools || !mapPools->present)
        return;
    const FieldInfo *content = c.Field(*layouts, "Content");
    if (!content)
        return;
    // A layout does not say in which theme it will be played, so it is checked against the themes
    // of all floor points. Without any floor points the set is empty and no roster pool is
    // checked.
    std::set<int> themes;
    if (points && points->present)
        if (const FieldInfo *theme = c.Field(*points, "ThemeID"))
            for (const SourceRow &r : points->rows)
                themes.insert(Content::Int(theme, r));
    for (const SourceRow &r : layouts->rows) {
        // A set, so a type that occurs in several rooms of a layout is reported once for that row.
        std::set<int> types;
        const std::string text = Content::Text(content, r);
        // Steps from the start of one token to the next and reads only the type character after
        // the letter. Malformed tokens are passed over here, as RoomLayouts reports them.
        for (size_t at = 0; at + 1 < text.size();
             at = text.find('-', at) == std::string::npos ? text.size() : text.find('-', at) + 1)
            if (text[at + 1] >= '0' && text[at + 1] <= '8')
                types.insert(text[at + 1] - '0');
        for (int type : types) {
            // Type 3 draws from map pool 19300. The formula sets how the keys of ZZZ_RandomMapID
            // must be numbered.
            const int mapPool = 19000 + 100 * type;
            if (!c.Has("ZZZ_RandomMapID", mapPool))
                c.Report(*layouts, &r, content->Name(),
                         fmt::format("room type {} draws its map from pool {}, which is not a key of ZZZ_RandomMapID",
                                     type, mapPool));
            // Types 1, 4 and 8 have no roster pool. A fighting room of type 5 in theme 2 needs key
            // 205.
            const bool fights = type == 0 || type == 2 || type == 3 || type == 5 || type == 6 || type == 7;
            if (fights && c.Find("Roguelike_RandomEnimyData") && c.Find("Roguelike_RandomEnimyData")->present)
                for (int theme : themes)
                    if (!c.Has("Roguelike_RandomEnimyData", 100 * theme + type))
                        c.Report(*layouts, &r, content->Name(),
                                 fmt::format("room type {} fights in theme {} with pool {}, which is not a key of "
                                             "Roguelike_RandomEnimyData",
                                             type, theme, 100 * theme + type));
        }
    }
}

// Pools that resolve entry by entry must end: an equipment pool that reaches itself, or a default
// material that comes back to itself while its scrolls are locked, would loop for ever.
void Cycles(Content &c, std::string_view table, std::string_view field, bool array,
            const std::function<bool(int)> &isNode) {
    // Treats each row as a node and each id in the field that isNode accepts as an edge. Ids that
    // are not nodes end the chain and are left out; whether they exist is not judged here.
    const SourceTable *t = c.Find(table);
    if (!t || !t->present)
        return;
    const FieldInfo *f = c.Field(*t, field);
    if (!f)
        return;
    std::map<int, std::vector<int>> edges;
    for (const SourceRow &r : t->rows) {
        int node = std::stoi(r.key);
        // With array false, the single value becomes a list of one, so the rest handles both kinds
        // of field alike.
        std::vector<int> next = array ? Content::Ints(f, r) : std::vector<int>{Content::Int(f, r)};
        for (int n : next)
            if (isNode(n))
                edges[node].push_back(n);
    }
    // Depth-first with the path kept; each row on a cycle is reported once, at the first cycle found.
    std::map<int, int> state; // 1 on the path, 2 done
    std::vector<int> path;
    std::set<int> reported;
    std::function<void(int)> visit = [&](int node) {
        state[node] = 1;
        path.push_back(node);
        // Looking up a node without edges adds an empty entry to the map that the loop further
        // down is walking. Inserting into a std::map leaves iterators and references valid; a
        // container that rehashes on insert would break that loop.
        for (int next : edges[node]) {
            // A next node that is still on the path closes a loop. With 5 leading to 7 and 7 back
            // to 5, the path is 5, 7 and the report on row 5 reads "5 refers to itself: 5 -> 7 ->
            // 5".
            if (state[next] == 1) {
                auto at = std::find(path.begin(), path.end(), next);
                std::vector<int> loop(at, path.end());
                loop.push_back(next);
                // Keyed by the node that the path comes back to, so a second loop through the same
                // node adds no further report.
                if (reported.insert(next).second)
                    c.Report(*t, c.Row(table, next), std::string(field),
                             fmt::format("{} refers to itself: {}", next, fmt::join(loop, " -> ")));
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        // Done nodes are not entered again, so a pool that several others share is walked once and
        // is not mistaken for a cycle.
        state[node] = 2;
    };
    // Starts from each node not yet seen, as the graph may fall into separate parts that no single
    // start would reach.
    for (const auto &[node, next] : edges)
        if (state[node] == 0)
            visit(node);
}

} // namespace

// Returns an empty list when nothing is wrong. Without the folder there is one problem and no rule
// runs. The rules after LoadAll do not build on each other; their order only decides the order of
// the report.
std::vector<TableProblem> TableContentCheck::Check(const std::filesystem::path &sources) {
    Content c;
    if (!std::filesystem::is_directory(sources)) {
        c.problems.push_back({sources.string(), 0, "", "", "no folder of table sources"});
        return c.problems;
    }
    LoadAll(c, sources);
    References(c);
    StoreDrops(c);
    DropGroupPairs(c);
    Draws(c);
    ScrollMaterials(c);
    TaskFloors(c);
    RoomLayouts(c);
    RoguelikePools(c);
    // An id that is an equipment piece is given as that piece, so only the other ids lead on to a pool.
    Cycles(c, "A_EquipDropGroupData", "EquipArray", true,
           [&](int id) { return !c.Has("A_EquipData", id) && c.Has("A_EquipDropGroupData", id); });
    Cycles(c, "Roguelike_DefaultMaterial", "DefaultMaterialID", false,
           [&](int id) { return c.Has("Roguelike_DefaultMaterial", id); });
    return c.problems;
}

// Tables that Unfilled leaves out, so that an empty source is no problem for them. Check does not
// use the list: their sources must still exist and load. The static list is built once, so the
// returned reference stays valid.
const std::vector<std::string> &TableContentCheck::UnreadTables() {
    static const std::vector<std::string> tables = {"ActionData",     "AnimData",          "BoxQualityDrop",
                                                    "CloseFrameData", "DropData",          "DropFireIndexID",
                                                    "FrameData",      "LoginHeroData",     "MultiCountData",
                                                    "OpenFrameData",  "OpenSceneData",     "PracticeWeaponStyleData",
                                                    "RoomData",       "ShowAnimationData", "StageData",
                                                    "StageDropFire",  "WeaponPracticeExp", "ZZZ_Items"};
    return tables;
}

// Finds tables whose source is a valid array without rows, which Check accepts as present. It
// reads the files itself and needs no earlier call to Check.
std::vector<TableProblem> TableContentCheck::Unfilled(const std::filesystem::path &sources) {
    std::vector<TableProblem> problems;
    const std::vector<std::string> &unread = UnreadTables();
    std::vector<std::string> names;
    for (const TableInfo *info : TableRegistry::All())
        if (std::find(unread.begin(), unread.end(), info->name) == unread.end())
            names.push_back(info->name);
    // Sorted so that the report does not depend on the order of the registry.
    std::sort(names.begin(), names.end());
    for (const std::string &name : names) {
        bool ok = false;
        std::string text = ReadFile(sources / (name + ".json"), ok);
        // Sources that cannot be opened are passed over, as Check reports them.
        if (!ok)
            continue;
        nlohmann::json rows = nlohmann::json::parse(text, nullptr, false);
        // A source that does not parse gives a discarded value, which is not an array, so it adds
        // nothing here.
        if (rows.is_array() && rows.empty())
            problems.push_back(
                {name, 0, "", "", "no rows: the game reads this table in play, so what it feeds does nothing"});
    }
    return problems;
}

} // namespace NuroGame

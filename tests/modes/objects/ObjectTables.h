/*
 * Writes the tables, armatures and prefabs the map-object tests load, all under one root folder.
 * NpcRow turns plain values into one NPC row; WriteObjectTables gathers those rows, adds small
 * JSON files for the test-only ones, then writes configuration, hero, creature, chest and refill
 * rows, some of which share IDs and paths with them. Several tables are written with no rows at
 * all. Because a process reads a table once, the function has to run before anything asks for one.
 */
#pragma once
// The fixture tables of the map-object tests: one set for the whole program, since a process reads each
// table once. The objects use the shipped templates and art; the rows here point at them.
#include "base/bus/NoticeID.h"
#include "support/TableAssets.h"
#include "tables/framework/ModifyExcelData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/drops/BoxQualityDrop.h"
#include "tables/rows/drops/DropData.h"
#include "tables/rows/economy/A_TimeOnlineData.h"
#include "tables/rows/economy/MainBoxData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/npc/NPCData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentFightData.h"
#include "tables/rows/talents/TalentLineData.h"
#include "tables/rows/talents/TalentLvData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/weapons/WeaponData.h"
#include "tables/rows/weapons/WeaponQuality.h"
#include "tables/rows/weapons/WeaponStyleData.h"
#include "tables/rows/windows/TutorialData.h"
#include "world/WorldFixture.h"

#include <string>
#include <vector>

namespace nurotest {

// Strings and the slot list come in by value and are moved into the row. The two events close the
// parameter list, show before hide; both are plain ints, so swapping them still compiles and would
// turn the object's visibility around. Left out, both are stored as 0.
inline NuroGame::NPCData NpcRow(std::string name, std::string type, std::string res, std::string path, int frame,
                                bool show, std::string extra = "", std::vector<std::string> slots = {},
                                int showEvent = 0, int hideEvent = 0) {
    NuroGame::NPCData r;
    r.Name = std::move(name);
    r.Restype = std::move(type);
    r.ResPath = std::move(res);
    r.PathName = std::move(path);
    r.Slot = std::move(slots);
    r.ActiveFrameID = NuroGame::Xint(frame);
    r.InitShow = NuroGame::Xbool(show);
    r.ShowEvent = NuroGame::Xint(showEvent);
    r.HideEvent = NuroGame::Xint(hideEvent);
    r.ExtraData = std::move(extra);
    return r;
}

// An armature with two slots for children and the size event at its start.
inline const char *KeeperArmature = R"({ "name": "keeper", "pixelsPerUnit": 100, "images": {},
  "armatures": [ { "name": "keeper", "bones": [ { "name": "root" } ],
    "slots": [ { "name": "slot0", "parent": "root", "displays": [ { "type": "empty" } ] },
               { "name": "slot1", "parent": "root", "displays": [ { "type": "empty" } ] } ],
    "animations": [
      { "name": "normal", "duration": 1, "playTimes": 0,
        "events": [ { "time": 0, "name": "collision_size", "ints": [80], "floats": [25.0] } ] },
      { "name": "start", "duration": 1, "playTimes": 0 } ] } ] })";

// There are no slots here, so this armature can only be a child, not carry one. The keeper row
// names it for its second slot, and the video row reuses its path.
inline const char *FlagArmature = R"({ "name": "flag", "pixelsPerUnit": 100, "images": {},
  "armatures": [ { "name": "flag", "bones": [ { "name": "root" } ], "slots": [],
    "animations": [ { "name": "wave", "duration": 1, "playTimes": 0 } ] } ] })";

// Test objects of the factory's own rules; the home city's statues, chests and room chests on the shipped
// templates and art. Heroes 6001 (owned from the start), 6002 and 6003; main chest levels 1 and 2; the chest
// refill every 300 s.
inline void WriteObjectTables(const std::filesystem::path &root) {
    using namespace NuroGame;
    TableAssets assets(root);
    // The rows hold events as ints, hence the casts. The shy row starts hidden, with CLEAR_ROOM as
    // its show event and ACTIVE_ROOM as its hide event.
    const int clear = static_cast<int>(NoticeID::CLEAR_ROOM), act = static_cast<int>(NoticeID::ACTIVE_ROOM);
    // Slot lists go by position: keeper's {"", "flag"} leaves slot0 empty and names the flag row
    // for slot1. The odd values are deliberate test input: the type is "NPC" in the first row but
    // "npc" elsewhere, shy's extra data "abc" is no number while keeper's "7" is, and nodata names
    // an armature that is not written below.
    std::vector<NPCData> npcs{
        NpcRow("keeper", "NPC", "Prefabs/npc/npc", "Armatures/test/keeper", 17, true, "7", {"", "flag"}),
        NpcRow("shy", "npc", "Prefabs/npc/npc", "Armatures/test/keeper", 18, false, "abc", {}, clear, act),
        NpcRow("flag", "armature", "", "Armatures/test/flag", 0, true),
        NpcRow("door", "npc", "Prefabs/npc/door", "Armatures/npc/door", 0, true),
        NpcRow("door_open", "npc", "Prefabs/test/door_open", "Armatures/npc/door", 0, true),
        NpcRow("rdoor2", "npc", "Prefabs/npc/roguelike_door", "Armatures/npc/door", 0, true, "2"),
        NpcRow("rdoor3", "npc", "Prefabs/npc/roguelike_door", "Armatures/npc/door", 0, true, "3"),
        NpcRow("nodata", "npc", "Prefabs/npc/npc", "Armatures/test/missing", 19, true, "4"),
        NpcRow("video", "video", "", "Armatures/test/flag", 0, true),
        NpcRow("plain", "template", "", "Prefabs/test/plain", 0, true, "", {"keeper"}),
    };
    // The rows name both armatures without an ending. On disk keeper has the _Data.json ending and
    // flag plain .json, so both spellings of a path are in use; renaming either file drops that
    // case.
    WriteText(root / "Armatures/test/keeper_Data.json", KeeperArmature);
    WriteText(root / "Armatures/test/flag.json", FlagArmature);
    // The component refers to its two children by name, so those names must match. The solid box
    // starts disabled and the trigger circle enabled.
    WriteText(root / "Prefabs/test/door_open.json", R"({ "name": "door_open",
  "components": [ { "type": "NPC_Door", "collision": "collision", "active": "active" } ],
  "children": [ { "name": "collision", "components": [ { "type": "BoxCollider2D", "enabled": false } ] },
                { "name": "active", "components": [ { "type": "CircleCollider2D", "isTrigger": true } ] } ] })");
    // The one child is called slot0 to match the single entry, keeper, in the plain row's slot
    // list.
    WriteText(root / "Prefabs/test/plain.json", R"({ "name": "plain", "children": [ { "name": "slot0" } ] })");

    // The creature ID goes in twice, as extra data and in the path: knight gives "6001" and
    // Armatures/npc/hero_6001. The creature rows below build the same path from the same ID, so
    // the two must change together.
    for (auto [key, creature] :
         std::vector<std::pair<const char *, int>>{{"knight", 6001}, {"ranger", 6002}, {"brenlo1", 6003}})
        npcs.push_back(NpcRow(key, "npc", "Prefabs/npc/hero_statue", "Armatures/npc/hero_" + std::to_string(creature),
                              14, true, std::to_string(creature)));
    for (int rank = 1; rank <= 3; ++rank)
        npcs.push_back(NpcRow("topn" + std::to_string(rank), "npc", "Prefabs/npc/topn",
                              "Armatures/npc/topn" + std::to_string(rank), 92, true, std::to_string(rank)));
    // No armature path here: the chest's armatures are named per level in the MainBoxData rows
    // further down.
    npcs.push_back(NpcRow("mainbox", "npc", "Prefabs/npc/mainbox", "", 50, true));
    npcs.push_back(NpcRow("rbox", "npc", "Prefabs/npc/roguelike_box", "Armatures/npc/roguelike_box", 44, true));
    npcs.push_back(NpcRow("rstairs", "npc", "Prefabs/npc/roguelike_nextfloor", "Armatures/npc/rl_stairs", 43, true));
    npcs.push_back(NpcRow("tbox", "npc", "Prefabs/npc/tower_prebox", "Armatures/npc/roguelike_box", 94, true));
    // One call writes the whole NPC table, so a row pushed after this point would not reach the
    // file.
    assets.Write(npcs);
    assets.Write(std::vector<ModifyExcelData>{});
    // The gates' lessons are read ahead when a gate opens; these tests show none.
    assets.Write(std::vector<TutorialData>{});

    Configuration config;
    config.ConfigureID = 2;
    // The first hero has to be one of the IDs given hero and creature rows below.
    config.FirstHero = Xint(6001);
    assets.Write(std::vector<Configuration>{config});
    std::vector<HeroData> heroes;
    std::vector<CreatureData> creatures;
    // Each hero needs a row in both tables under the same ID. The body armature is shared by all
    // three, while the NPC armature differs, such as hero_6002 for 6002.
    for (int id : {6001, 6002, 6003}) {
        HeroData h;
        h.CreatureID = id;
        heroes.push_back(h);
        CreatureData c;
        c.creatureID = id;
        c.Name = "hero_" + std::to_string(id);
        c.ArmatureFile = "Armatures/creature_body";
        c.ArmatureName = "creature_body";
        c.NPCArmatureFile = "Armatures/npc/hero_" + std::to_string(id);
        c.NPCArmature = "hero_" + std::to_string(id);
        creatures.push_back(c);
    }
    assets.Write(heroes);
    assets.Write(creatures);
    std::vector<MainBoxData> boxes;
    // Level and quality run together, and the level also picks the armature inside the shared
    // file: level 2 gives quality 2 and mainbox_2.
    for (int level : {1, 2}) {
        MainBoxData b;
        b.Level = level;
        b.Quality = Xint(level);
        b.ArmatureFile = "Armatures/npc/mainbox";
        b.Armatrue = "mainbox_" + std::to_string(level);
        boxes.push_back(b);
    }
    assets.Write(boxes);
    A_TimeOnlineData refill;
    refill.key = 2;
    refill.Interval = Xint(300);
    assets.Write(std::vector<A_TimeOnlineData>{refill});
    // A chest opened without a reward asks the weapon module, which reads its tables when made.
    assets.Write(std::vector<BoxQualityDrop>{});
    assets.Write(std::vector<DropData>{});
    assets.Write(std::vector<WeaponData>{});
    assets.Write(std::vector<WeaponStyleData>{});
    assets.Write(std::vector<WeaponQuality>{});
    assets.Write(std::vector<SkillData>{});
    // The hero module wakes the talents of the current hero.
    assets.Write(std::vector<TalentData>{});
    assets.Write(std::vector<TalentLvData>{});
    assets.Write(std::vector<TalentFightData>{});
    assets.Write(std::vector<TalentLineData>{});
}

} // namespace nurotest

#pragma once
#include "base/values/Xint.h"
#include "core/tools/ToolsEnums.h"
#include "host/render/Sprite.h"
#include "host/scene/Math.h"

#include <string>
#include <vector>

namespace host {
class Armature;
class Object;
class TmxMap;
class Transform;
} // namespace host

namespace NuroGame {

class Creature;
struct EnimyStruct;

// Helpers the fight and the live features share: units, picks from table id arrays, key-value records.
class ToolsInGame {
public:
    // Table pixels per world unit.
    static constexpr float LengthPixel = 100.0f;

    // A uniform index among the leading entries of 1 or more (the first entry below 1 ends the pool); 0 when
    // the pool is empty.
    static int GetRandomFromDataArray(const std::vector<Xint> &array);
    static int GetRandomFromDataArray(const std::vector<int> &array);

    // The value after key (which carries its colon) up to the next ",", in texts like "mailid:17,minversion:3,";
    // "" for an empty text or a missing key. A last value written without its comma runs to the end.
    static std::string getKVString(const std::string &text, const std::string &key);

    // ---- table id rules of the creature and tower tables
    // The server day number (DayModule.Days) modulo the number of TowerDayData rows: today's place in the
    // tower rotation. An empty TowerDayData answers 0 (and logs) instead of dividing by zero.
    static int DayIndex();
    // Day ids 30000 to 59999 name a TowerEnimyGroupData row whose RandomCreatureGroupIDArray gives the
    // creature of the day; every other id stays. Apply before TestCreatureIDRandom.
    static int TestCreatureIDDay(int creatureId, int dayIndex);
    // Pool ids of 10001 and more name a ZZZ_RandomCreatureID row: one of its leading candidates above 0.
    static int TestCreatureIDRandom(int creatureId);
    // The A_StarPhysicsData key of a difficulty star and a physique.
    static int GetStarPhysicsID(int star, int physiqueIndex) { return star * 100 + physiqueIndex; }
    // Roguelike keys: the floor row of a task's floor, the map pool of a room type, the enemy pool of a room
    // type in a theme.
    static int GetTaskFloorID(int floorNum, int floorIndex) { return floorNum * 100 + floorIndex + 1; }
    static int RoguelikeRoomType_RoomRandomID(int roomType) { return 19000 + 100 * roomType; }
    static int RoguelikeRandomEnimiesID(int roomType, int themeID) { return 100 * themeID + roomType; }
    // The look of a floor marker: bit 0 for a floor already behind, bit 1 for the marked floors 4, 7, 11, 14.
    static int GetLevelTag(int pointIndex, int toindex) {
        int tag = toindex >= pointIndex + 1 ? 1 : 0;
        if (pointIndex == 4 || pointIndex == 7 || pointIndex == 11 || pointIndex == 14)
            tag |= 2;
        return tag;
    }

    // ---- openers
    // Once per profile: the record is written first, then ADD_FRAME [FRAME_ID_TUTORIAL, id], so a window
    // that fails to open is still not offered again.
    static void TryTutorial(int id);
    static void TryTutorial(TutorialIDEnum id) { TryTutorial(static_cast<int>(id)); }
    // Reads ahead the pictures of a tutorial that has not been shown yet (its window and its pages), for the
    // triggers that show it after a delay.
    static void PrefetchTutorial(int id);
    static void PrefetchTutorial(TutorialIDEnum id) { PrefetchTutorial(static_cast<int>(id)); }
    // Reads ahead a window's template, its pictures and the armature it moves in with.
    static void PrefetchFrame(int frameID, host::Sprite::Wanted when = host::Sprite::Wanted::Later);
    // Reads ahead what making a creature reads: its template, its body's armature and pictures, and the state
    // and hit effects every body carries. An id that names no creature (a group resolved later) is skipped.
    static void PrefetchCreature(int creatureID, host::Sprite::Wanted when = host::Sprite::Wanted::Later);
    static constexpr const char *StateArmature = "Armatures/fx_state_Data";
    static constexpr const char *HitArmature = "Armatures/fx_hit_Data";
    // ADD_FRAME [FRAME_ID_ARMATURE_FRAME, ArmatrueFrameData id, can close].
    static void ShowArmature(int id, bool canClose);

    // ---- objects
    // The named armature of the data file (usually "<file>_Data"), built under the parent at local position
    // zero; ui draws it on the canvas. Null and "未发现<path>" logged when the data file is missing.
    static host::Armature *CreateArmatureComponent(const std::string &dataPath, const std::string &armatureName,
                                                   host::Transform *parent, bool ui);
    static host::Armature *CreateArmatureComponent(const std::string &dataPath, const std::string &armatureName,
                                                   host::Object *parent, bool ui);
    // A creature as the windows show it: its CreatureData armature standing ("stand1", looping) at the parent's
    // origin, unrotated, scaled to `scale`. Null when the creature or its armature data is missing.
    static host::Armature *CreateCreatureFigure(int creatureID, host::Object *parent, float scale = 100);
    // A map object from its NPCData row under the parent (world/objects/NPCFactory); null when nothing was
    // made. The caller positions it.
    static host::Object *CreateNPCNEW(const std::string &key, host::Transform *parent, host::TmxMap *map);
    static host::Object *CreateNPCNEW(const std::string &key, host::Object *parent, host::TmxMap *map);
    // The one creature factory of rooms: the creature template of cs.creatureID under objParent and the head
    // display "creature_ui" under uiParent, both at the local position, loaded from the record. Null when the
    // template could not be made or carries no Creature (logged).
    static Creature *CreateCreature(Group group, const EnimyStruct &cs, host::Object *objParent, host::Object *uiParent,
                                    host::TmxMap *map, host::Vec3 pos);
    static constexpr const char *CreatureUITemplate = "Prefabs/creature_ui";
    // The sorting order of the armature of each direct child that has one; grandchildren are left alone.
    static void SetRenderOrder(host::Object *object, int order);
};

} // namespace NuroGame

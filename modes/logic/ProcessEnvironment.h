#pragma once
#include "combat/enemies/EnimyStruct.h"
#include "gear/items/ItemObj.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {
class Object;
}

namespace NuroGame {

class RoomBase;

// The room behaviour a controller puts on the room object.
enum class RoomKind {
    Base,      // the hubs: no fight
    Fight,     // stages, gold and experience
    Roguelike, // a room of a roguelike floor
    Tower,     // a tower floor
};

// What the mode controllers reach in subsystems built elsewhere: the room behaviours that are still being
// written (the fight, roguelike and tower rooms), the fight records, the skill module, analytics and the client
// log. Defaults() answers with what is on main today: every room kind gets the plain RoomBase and the waves
// and drops it cannot take are dropped; the fight records are untouched; the skill store, analytics and the
// client log go to their modules. Tests put recorders in; the owners of the missing parts fill theirs.
struct ProcessEnvironment {
    // RoomBase::CreateRoomObject: the room template at the top level.
    std::function<host::Object *()> createRoomObject;
    // Adds the mode's room behaviour to the room object and answers it.
    std::function<RoomBase *(host::Object *room, RoomKind kind)> attachRoom;
    // RoomBase.InitRoom (theme, map, title, transition, birth point).
    std::function<void(RoomBase &, int themeID, int mapID, int titleID, int transformID, int birthIndex)> initRoom;
    // RoomFight.SetEnimies, SetDrops and SetBossDrops.
    std::function<void(RoomBase &, int count, const EnimyWaves &waves)> setEnimies;
    std::function<void(RoomBase &, const std::map<int, ItemObjList> &drops)> setDrops;
    std::function<void(RoomBase &, const ItemObjList &drops)> setBossDrops;

    // FightModule.Reset, SetRecord and RemovePickupData.
    std::function<void()> fightReset;
    std::function<void(const std::string &name, float value)> setRecord;
    std::function<void()> removePickupData;
    // SkillModule.RemoveSkillData.
    std::function<void()> removeSkillData;

    // AnalyticsModule: StartStage, EndStage, Event (key, value), Step (onlyfirst, event, step index).
    std::function<void(int stage)> startStage;
    std::function<void(bool success)> endStage;
    std::function<void(const std::string &key, int value)> event;
    std::function<void(bool onlyfirst, const std::string &eventname, int step)> step;
    // ServerLogModule.PushRecord.
    std::function<void(const std::vector<int> &record)> pushRecord;

    static ProcessEnvironment &Current();
    static ProcessEnvironment Defaults();
    static void Reset() { Current() = Defaults(); }

    // Fills the hooks that other subsystems left for the mode switch and the stage progress: the settings
    // window's mode and give-up, the logout's close, the economy's way home, the item roll's stage weapon level, the
    // weapon module's stage-mode test and the room's "enterMap" and home-city arrival. The app calls it once at start.
    static void ConnectEnvironments();
};

} // namespace NuroGame

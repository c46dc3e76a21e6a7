#pragma once
#include "core/tools/ToolsEnums.h"
#include "host/scene/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace host {
class Object;
class TmxMap;
} // namespace host

namespace NuroGame {

struct EnimyStruct;

// What the room asks of modules owned elsewhere (the creature, the hero module, the mode switch, the client
// log, the home-city services). Their owners fill these in; until then the neutral answers stand: creatures
// are bare objects made from their templates, the current hero is 0 at level 1, and the calls do nothing.
struct RoomEnvironment {
    // ToolsInGame.CreateCreature: the creature object (null when it could not be made). The default makes the
    // creature template under objParent and "creature_ui" under uiParent, both at pos, and loads nothing.
    std::function<host::Object *(Group, const EnimyStruct &, host::Object *objParent, host::Object *uiParent,
                                 host::TmxMap *, host::Vec3 pos)>
        createCreature;
    // End of the frame after creation: Creature.RegistToViewControlCreature (the player's hero from now on).
    std::function<void(host::Object *hero)> registerHero;
    // Creature.BindingStateView of the hero on the Topbar inside the top bar's shell.
    std::function<void(host::Object *topbarShell, host::Object *hero)> bindTopbar;
    // Creature.SetSafe(SAFE_OR_NOT, [true]) after a hero change.
    std::function<void(host::Object *hero)> setSafe;
    // Creature.RemoveCreature(0); the default destroys the object at once.
    std::function<void(host::Object *creature)> removeCreature;
    std::function<int()> currentHero;                         // HerosModule.GetCurrentHero
    std::function<int(int)> heroLevel;                        // HerosModule.GetHeroLv
    std::function<void(const std::vector<int> &)> pushRecord; // ServerLogModule.PushRecord
    std::function<void(const std::string &)> pushError;       // ServerLogModule.PushError
    // EnterMapID: LevelModule.CurrentLevel = n, CurrentRoom = 0, LogicModule.EnterNext(Normal, 0).
    std::function<void(int)> enterMap;
    // Home city, before the transition opens: analytics step 17, DayModule.Init, mail, clock and activity
    // refreshes.
    std::function<void()> prepareMaincity;
    // Home city arrival: queues the check-in, monthly-card, weekly-card and activity pop-ups (in that order,
    // through PopNoticeModule) ahead of the tutorial; and the resets of the run after the pools are cleared
    // (pending rewards, main chest, analytics steps).
    std::function<void()> queueArrivalPopups;
    std::function<void()> arrivalResets;
    // The inputs of the home-city tutorial choice.
    std::function<bool()> hasScrollCanPush; // ScrollModule.HasScrollCanPush
    std::function<bool()> equipWorn;        // any slot of EquipModule.GetCurrentSlots above 0
    std::function<int()> equipOwned;        // owned pieces of EquipModule.GetEquiplist

    static RoomEnvironment &Current();
};

} // namespace NuroGame

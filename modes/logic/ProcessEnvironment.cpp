/*
 * Supplies the mode controllers with replaceable functions for reaching other subsystems, and
 * fills functions that the economy and the rooms call back. Defaults builds a set that forwards to
 * the real modules, and Current holds the one shared instance. ConnectEnvironments works in the
 * other direction, writing the way home, the map entry and the home arrival steps into the other
 * environments.
 */
#include "modes/logic/ProcessEnvironment.h"

#include "combat/skills/SkillModule.h"
#include "core/registry/RootModule.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"
#include "modes/economy/EconomyEnvironment.h"
#include "modes/economy/MainBoxModule.h"
#include "modes/logic/LogicModule.h"
#include "modes/results/ResultModule.h"
#include "modes/stages/LevelModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "world/rooms/RoomBase.h"
#include "world/rooms/RoomEnvironment.h"

namespace NuroGame {

// Built on the first call and returned by reference, so replacing a hook or calling Reset is seen
// by everyone using it.
ProcessEnvironment &ProcessEnvironment::Current() {
    static ProcessEnvironment environment = Defaults();
    return environment;
}

// Hooks that get no value here, such as setEnimies, setDrops, fightReset and setRecord, stay
// empty. Calling an empty std::function throws, so a caller must test those first.
ProcessEnvironment ProcessEnvironment::Defaults() {
    ProcessEnvironment env;
    env.createRoomObject = [] { return RoomBase::CreateRoomObject(); };
    // Until the fight, roguelike and tower rooms are in, every room is the plain room base.
    env.attachRoom = [](host::Object *room, RoomKind) -> RoomBase * { return room->AddComponent<RoomBase>(); };
    env.initRoom = [](RoomBase &room, int theme, int map, int title, int transform, int birth) {
        room.InitRoom(theme, map, title, transform, birth);
    };
    // The module is looked up at each call rather than captured, so the environment can be built
    // before the registry exists. A missing module turns the call into nothing; the hooks below
    // work the same way.
    env.removeSkillData = [] {
        if (SkillModule *skills = SkillModule::Instance())
            skills->RemoveSkillData();
    };
    env.startStage = [](int stage) {
        if (AnalyticsModule *analytics = AnalyticsModule::Instance())
            analytics->StartStage(stage);
    };
    env.endStage = [](bool success) {
        if (AnalyticsModule *analytics = AnalyticsModule::Instance())
            analytics->EndStage(success);
    };
    env.event = [](const std::string &key, int value) {
        if (AnalyticsModule *analytics = AnalyticsModule::Instance())
            analytics->Event(key, value);
    };
    env.step = [](bool onlyfirst, const std::string &eventname, int step) {
        if (AnalyticsModule *analytics = AnalyticsModule::Instance())
            analytics->Step(onlyfirst, eventname, step);
    };
    env.pushRecord = [](const std::vector<int> &record) {
        if (ServerLogModule *log = ServerLogModule::Instance())
            log->PushRecord(record);
    };
    return env;
}

namespace {

// The hooks run from windows and rooms, which exist only inside a world; without one there is no registry.
LogicModule *Logic() {
    return host::World::Current() ? LogicModule::Instance() : nullptr;
}

LevelModule *Level() {
    return host::World::Current() ? LevelModule::Instance() : nullptr;
}

void EnterHome() {
    if (LogicModule *logic = Logic())
        logic->EnterNext(ProcessType::Normal, 0);
}

} // namespace

void ProcessEnvironment::ConnectEnvironments() {
    EconomyEnvironment::Current().enterHome = EnterHome;

    RoomEnvironment &rooms = RoomEnvironment::Current();
    rooms.enterMap = [](int level) {
        // The level and room 0 are stored before the switch, so the home mode opens with the new
        // progress. Without the level module the switch still happens.
        if (LevelModule *progress = Level()) {
            progress->SetCurrentLevel(level);
            progress->SetCurrentRoom(0);
        }
        EnterHome();
    };
    // Every arrival in the home city: the rewards of windows an interrupted run never showed, then the main
    // chest's opened mark and its refill.
    rooms.arrivalResets = [] {
        if (!host::World::Current())
            return;
        // Repairs the pending rewards before the chest is touched; a missing module skips only its
        // own step.
        if (ResultModule *results = ResultModule::Instance())
            results->RepaireReward();
        if (MainBoxModule *mainBox = MainBoxModule::Instance()) {
            // The opened mark goes first, so the check that follows runs without it.
            mainBox->RemoveOpenedRecord();
            mainBox->CheckMainBox();
        }
    };
}

} // namespace NuroGame

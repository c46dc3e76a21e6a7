#include "core/startup/GameEnvironments.h"

#include "combat/creature/Creature.h"
#include "combat/creature/CreatureStateInterface.h"
#include "combat/enemies/BehaviorTreeModule.h"
#include "combat/enemies/EnimyStruct.h"
#include "core/config/ConfigModule.h"
#include "core/registry/DebugTool.h"
#include "core/registry/RootModule.h"
#include "core/startup/StartupEnvironment.h"
#include "core/time/DayModule.h"
#include "core/time/TimeEnvironment.h"
#include "core/time/TimeModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HerosModule.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/scene/World.h"
#include "host/tmx/TmxMap.h"
#include "modes/economy/EconomyEnvironment.h"
#include "modes/economy/MainBoxModule.h"
#include "modes/economy/PPModule.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "online/startup/VersionModule.h"
#include "tables/framework/TableIdRules.h"
#include "world/rooms/RoomBase.h"

#include <algorithm>

namespace NuroGame {

namespace {

// A module through the registry, or null without a world: a hook called after the world is gone (a test's
// teardown, the app's exit) must neither make a registry nor log about the missing one.
template <class M> M *Live() {
    return host::World::Current() ? M::Instance() : nullptr;
}

// A module only when the registry already holds it: reading a value must not create a module as a side effect.
template <class M> M *Existing() {
    if (!host::World::Current())
        return nullptr;
    RootModule *root = RootModule::Instance();
    return root && root->HasModule<M>() ? root->GetModule<M>() : nullptr;
}

} // namespace

void GameEnvironments::ConnectAll() {
    ConnectSubsystems();
    ConnectStartup();
    ConnectServices();
}

void GameEnvironments::ConnectSubsystems() {
    ServerLogModule::ConnectEnvironments();
    ConfigModule::ConnectEnvironments();
    EconomyEnvironment::ConnectEnvironments();
    VersionModule::ConnectEnvironments();
    // The profile's starting hero and hero check are needed before anything asks the hero module to start.
    HerosModule::InstallProfileHooks();
}

void GameEnvironments::ConnectStartup() {
    StartupEnvironment &env = StartupEnvironment::Current();
    env.behaviorTree = [](RootModule &root) { root.GetModule<BehaviorTreeModule>(); };
    // The refills' callbacks bring PP only up to the cap; buying and rewards go over it elsewhere.
    env.addOnePP = [](int n) {
        if (PPModule *pp = Live<PPModule>())
            pp->AddOnePP(n);
    };
    env.addOneMainBox = [](int n) {
        if (MainBoxModule *box = Live<MainBoxModule>())
            box->AddOne(n);
    };
}

void GameEnvironments::ConnectServices() {
    // Until the server configuration is loaded its module's own default zone stands.
    TimeEnvironment::Current().timeZoneOffset = [] {
        ConfigModule *config = Existing<ConfigModule>();
        return config ? config->TimeZoneOffset : 8;
    };
    TableIdRules::DaysSource = [] {
        DayModule *days = Live<DayModule>();
        return days ? days->Days() : 0;
    };
}

} // namespace NuroGame

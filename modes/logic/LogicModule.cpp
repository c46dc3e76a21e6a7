/*
 * Holds the running mode controller and carries out every switch between modes. A switch builds
 * the new controller, closes the old one, stores the new state and only then opens the new one, so
 * code reached during opening already sees the new mode. The open flag tells whether the held
 * controller still needs closing, which keeps a logout followed by destruction or another switch
 * from closing it twice. The module also wipes a saved roguelike run and hosts the delayed actions
 * of the controllers.
 */
#include "modes/logic/LogicModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "combat/fight/FightModule.h"
#include "core/config/ConfigInGame.h"
#include "core/storage/StorageModule.h"
#include "gear/economy/MainBoxModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/BagModule.h"
#include "gear/weapons/WeaponModule.h"
#include "modes/daily/ProcessExp.h"
#include "modes/daily/ProcessMoney.h"
#include "modes/logic/ProcessNormal.h"
#include "modes/logic/ProcessOld.h"
#include "modes/roguelike/ProcessRoguelike.h"
#include "modes/stages/ProcessLevel.h"
#include "modes/tower/ProcessTower.h"

namespace NuroGame {

LogicModule *LogicModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<LogicModule>() : nullptr;
}

std::shared_ptr<ProcessBase> LogicModule::MakeProcess(ProcessType type) {
    switch (type) {
    case ProcessType::Old:
        return std::make_shared<ProcessOld>();
    case ProcessType::Normal:
        return std::make_shared<ProcessNormal>();
    case ProcessType::Level:
        return std::make_shared<ProcessLevel>();
    case ProcessType::Tower:
        return std::make_shared<ProcessTower>();
    case ProcessType::Money:
        return std::make_shared<ProcessMoney>();
    case ProcessType::Exp:
        return std::make_shared<ProcessExp>();
    case ProcessType::Roguelike:
        return std::make_shared<ProcessRoguelike>();
    case ProcessType::Tutorial:
        // Tutorial falls through to the shared null result, as does a number outside the
        // enumeration; EnterNext treats null as a refusal.
        break;
    }
    return nullptr;
}

void LogicModule::EnterNext(ProcessType type, int next) {
    // Created before the old controller is touched, so a refused type leaves the running mode as
    // it was. This local pointer also keeps the new controller alive if its own OpenStage switches
    // mode again.
    std::shared_ptr<ProcessBase> created = MakeProcess(type);
    if (!created) {
        DebugTool::LogError("EnterNext 没有这个模式的控制器:" + std::to_string(static_cast<int>(type)));
        return;
    }
    // Keep the old controller alive until its CloseStage has returned: EnterNext is often called from inside it.
    std::shared_ptr<ProcessBase> old = process;
    if (old && open)
        old->CloseStage();
    process = created;
    open = true;
    // The other types leave the stored number alone. Resetting it for Roguelike here would give a
    // resumed run its relives back.
    if (type == ProcessType::Level || type == ProcessType::Exp)
        SetReliveTime(ConfigInGame::relivetime);
    else if (type == ProcessType::Tower)
        SetReliveTime(ConfigInGame::TowerMaxReliveTime);
    // Value and type are set before OpenStage, because a nested EnterNext inside it would
    // otherwise have its newer values overwritten on return.
    value = next;
    ptype = type;
    created->OpenStage(next);
}

int LogicModule::RoomID() const {
    if (!process) {
        DebugTool::LogError("Process == null");
        return -1;
    }
    return process->RoomID();
}

int LogicModule::ReliveTime() const {
    return StorageModule::LoadInt(StorageKey::RoguelikeReliveTime, ConfigInGame::relivetime);
}

void LogicModule::SetReliveTime(int n) {
    StorageModule::SaveInt(StorageKey::RoguelikeReliveTime, n);
}

void LogicModule::LogoutClose() {
    // The controller stays in process after closing, so Process() can still answer a closed one;
    // only the flag says that it is no longer live.
    if (process && open) {
        // The copy keeps the controller alive until CloseStage returns, even if that call leads to
        // process being replaced.
        auto keep = process;
        keep->CloseStage();
    }
    open = false;
}

void LogicModule::OnDestroy() {
    // The registry going away at logout without LogoutClose must not leave the controller on the bus.
    LogoutClose();
    process.reset();
}

void LogicModule::RemoveRoguelikeData() {
    if (BagModule *bag = BagModule::Instance())
        bag->RemoveBagData();
    if (WeaponModule *weapons = WeaponModule::Instance()) {
        // The stage-end chest still holds the weapons it was rolled with, and hands them over once the result
        // window closes: they outlive the run's other weapons, or the player would open a chest of nothing.
        std::vector<std::pair<int, std::shared_ptr<WeaponStruct>>> owed;
        LogicModule *logic = Instance();
        // Item type 101 carries a weapon's id in itemID. For a drop with id 7, the shared pointer
        // is copied to the owed list, the wipe runs, and the same weapon is put back under 7.
        // Drops whose weapon the module doesn't hold are skipped. Collecting after the wipe would
        // find nothing.
        if (ProcessBase *p = logic ? logic->Process() : nullptr; p && p->finaldrops)
            for (const ItemObjPtr &item : *p->finaldrops)
                if (item && item->itemType == 101 && weapons->HasWeapon(item->itemID))
                    owed.emplace_back(item->itemID, weapons->GetWeapon(item->itemID));
        weapons->RemoveWeaponData();
        for (auto &[id, weapon] : owed)
            weapons->AddToList(id, weapon);
    }
    if (SkillModule *skills = SkillModule::Instance())
        skills->RemoveSkillData();
    if (HerosModule *heros = HerosModule::Instance())
        heros->RemoveHeroData();
    if (FightModule *fight = FightModule::Instance())
        fight->RemovePickupData();
    if (MainBoxModule *mainBox = MainBoxModule::Instance())
        mainBox->RemoveOpenedRecord();
    StorageModule::RemoveStorage(StorageKey::RoguelikeCurrentTaskID);
    StorageModule::RemoveStorage(StorageKey::RoguelikeCurrentFloorIndex);
    StorageModule::RemoveStorage(StorageKey::RoguelikeProcessValues);
    // With the key gone, ReliveTime answers the configured default again.
    StorageModule::RemoveInt(StorageKey::RoguelikeReliveTime);
}

void LogicModule::StartTimedResult(std::shared_ptr<ProcessBase> owner, float seconds, std::function<void()> action) {
    StartRoutine(TimedResult(std::move(owner), seconds, std::move(action)));
}

// The parameters are taken by value because a coroutine copies them into its own frame. References
// would dangle once StartTimedResult returned, long before the wait ends. Owner is held only for
// its lifetime.
host::Routine LogicModule::TimedResult(std::shared_ptr<ProcessBase> owner, float seconds,
                                       std::function<void()> action) {
    co_await host::WaitSeconds{seconds};
    if (action)
        action();
    (void)owner;
}

} // namespace NuroGame

#pragma once
#include "base/registry/BaseModule.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "modes/logic/ProcessBase.h"
#include "modes/logic/ProcessType.h"

#include <functional>
#include <memory>

namespace NuroGame {

// Owner of the one live mode controller. EnterNext is the only way to change mode. The controllers' timed
// result routines run here, so they outlive the room and the scene.
class LogicModule : public host::Component, public BaseModule {
public:
    using ProcessType = NuroGame::ProcessType;

    static LogicModule *Instance();
    void Init() override {}
    void OnDestroy() override;

    // Closes the live controller, makes the one of the type, sets the relive allowance, then opens it. A mode
    // with no controller (Tutorial, or a number outside the enumeration) is logged and changes nothing.
    void EnterNext(ProcessType type, int value);
    ProcessType PType() const { return ptype; }
    int Value() const { return value; }
    ProcessBase *Process() const { return process.get(); }
    // The live controller's RoomID; -1 and logged without one.
    int RoomID() const;
    // Relives left, kept in the local store so a saved run keeps them; 2 when absent.
    int ReliveTime() const;
    void SetReliveTime(int n);
    // Logout and account switch: the live controller closes, none replaces it.
    void LogoutClose();
    // Deletes the saved roguelike run (bag, run weapons, skills, heroes' run data, pickups, the main chest's
    // opened mark, task, floor, process values, relives); the fight shop's offers stay.
    static void RemoveRoguelikeData();

    // Waits seconds of scaled time, then runs the action once; the routine keeps the controller alive.
    void StartTimedResult(std::shared_ptr<ProcessBase> process, float seconds, std::function<void()> action);

private:
    // The controller of a mode; null for a mode that has none.
    static std::shared_ptr<ProcessBase> MakeProcess(ProcessType type);
    static host::Routine TimedResult(std::shared_ptr<ProcessBase> process, float seconds, std::function<void()> action);

    int value = 0;
    ProcessType ptype = ProcessType::Old;
    std::shared_ptr<ProcessBase> process;
    bool open = false;
};

} // namespace NuroGame

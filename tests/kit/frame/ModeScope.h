#pragma once
// Puts the game into a mode through the real switch: the mode's own controller opens, loads the room scene and
// builds its room there. The windows and objects under test were made in the test's scene, which that load
// would take away, so they are carried over it; the room scene comes without its camera and window root,
// because the test's canvas already stands where they would.
#include "host/scene/Object.h"
#include "host/scene/Scene.h"
#include "host/scene/World.h"
#include "modes/logic/LogicModule.h"
#include "modes/logic/ProcessBase.h"

namespace uitest {

class ModeScope {
public:
    using ProcessType = NuroGame::ProcessType;

    ModeScope() = default;
    ModeScope(const ModeScope &) = delete;
    ModeScope &operator=(const ModeScope &) = delete;

    // The first home-city portal and the first stage, floor, gold and experience stage and roguelike task.
    static int FirstValue(ProcessType type) { return type == ProcessType::Normal ? 0 : 1; }

    // Switches mode and lets the scene load run, so the mode's first room stands when this returns.
    static void Enter(ProcessType type) { Enter(type, FirstValue(type)); }
    static void Enter(ProcessType type, int value) {
        CarryTheTestOver();
        NuroGame::LogicModule::Instance()->EnterNext(type, value);
        host::World::Current()->Scenes().ProcessPendingLoad();
    }
    // Switches mode and closes the mode's controller again at once, as a logout does: the mode stays what the
    // tested part reads, and no controller or room answers what that part sends (the modes' own tests cover
    // that answer).
    static void EnterClosed(ProcessType type) {
        CarryTheTestOver();
        NuroGame::LogicModule::Instance()->EnterNext(type, FirstValue(type));
        NuroGame::LogicModule::Instance()->LogoutClose();
        host::World::Current()->Scenes().ProcessPendingLoad();
    }

private:
    static void CarryTheTestOver() {
        host::World *world = host::World::Current();
        host::SceneManager &scenes = world->Scenes();
        if (!scenes.IsRegistered(NuroGame::ProcessBase::RoomScene))
            scenes.Register(NuroGame::ProcessBase::RoomScene, [] {});
        for (host::Object *root : world->ActiveScene().Roots())
            root->DontDestroyOnLoad();
    }
};

} // namespace uitest

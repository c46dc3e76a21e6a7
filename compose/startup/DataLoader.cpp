/*
 * Enabling the component starts a coroutine that defers the scene load and skips it when there is
 * no current world.
 */
#include "compose/startup/DataLoader.h"

#include "host/scene/ComponentFactory.h"
#include "host/scene/World.h"

namespace NuroGame {

void DataLoader::OnEnable() {
    StartRoutine(LoadTitle());
}

host::Routine DataLoader::LoadTitle() {
    co_await host::EndOfFrame{};
    if (auto *world = host::World::Current())
        world->Scenes().LoadScene(TitleScene);
}

NURO_COMPONENT(DataLoader);

} // namespace NuroGame

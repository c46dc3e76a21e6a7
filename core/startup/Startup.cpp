#include "core/startup/Startup.h"

#include "core/startup/DataLoader.h"
#include "core/startup/LogoSequence.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"

namespace NuroGame {

void Startup::RegisterScenes(host::World &world) {
    auto &scenes = world.Scenes();
    if (!scenes.IsRegistered(LogoScene)) {
        scenes.Register(LogoScene, [] {
            host::Object *manager = host::Object::Create("LogoManager");
            // Made inactive first, so the manager's creation runs before the loader can act.
            host::Object *loaderObject = host::Object::Create("DataLoader");
            loaderObject->SetActive(false);
            auto *loader = loaderObject->AddComponent<DataLoader>();
            auto *logo = manager->AddComponent<LogoSequence>();
            logo->dataLoader = loader;
        });
    }
    // The title scene's owner registers the real one; until then the road ends in an empty scene.
    if (!scenes.IsRegistered(DataLoader::TitleScene))
        scenes.Register(DataLoader::TitleScene, [] {});
}

void Startup::Start(host::World &world) {
    RegisterScenes(world);
    world.Scenes().LoadSceneNow(LogoScene);
}

} // namespace NuroGame

#include "compose/startup/Startup.h"

#include "compose/startup/DataLoader.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/scene/World.h"

#include <string>

namespace NuroGame {

namespace {

// A scene is built from its template as it stands: the root keeps its own name (no clone suffix), so scripts
// and tools find "home/..." as it is written. Read straight from the templates, not through the resource
// cache, because the logo scene's first module request must be its own.
void BuildFromTemplate(const std::string &path) {
    if (auto doc = host::Templates::Load(path))
        host::Templates::InstantiateJson(doc, nullptr, false);
}

} // namespace

void Startup::RegisterScenes(host::World &world) {
    auto &scenes = world.Scenes();
    if (!scenes.IsRegistered(LogoScene))
        scenes.Register(LogoScene, [] { BuildFromTemplate(LogoTemplate); });
    if (!scenes.IsRegistered(DataLoader::TitleScene))
        scenes.Register(DataLoader::TitleScene, [] { BuildFromTemplate(TitleTemplate); });
}

void Startup::Start(host::World &world) {
    RegisterScenes(world);
    world.Scenes().LoadSceneNow(LogoScene);
}

} // namespace NuroGame

#pragma once

namespace host {
class World;
}

namespace NuroGame {

// The game's start: connects the client log to the configuration and the profile, provides the logo scene
// (and an empty title scene until the title scene is built), and loads "logo".
struct Startup {
    static constexpr const char *LogoScene = "logo";
    static void Start(host::World &world);
    // Registers the scenes only (tests load them themselves).
    static void RegisterScenes(host::World &world);
};

} // namespace NuroGame

#pragma once

namespace host {
class World;
}

namespace NuroGame {

// The game's start: connects the client log to the configuration and the profile, provides the logo scene
// and the title scene (each built from its template), and loads "logo".
struct Startup {
    static constexpr const char *LogoScene = "logo";
    static constexpr const char *LogoTemplate = "scenes/logo";
    static constexpr const char *TitleTemplate = "scenes/home";
    static void Start(host::World &world);
    // Registers the scenes only (tests load them themselves).
    static void RegisterScenes(host::World &world);
};

} // namespace NuroGame

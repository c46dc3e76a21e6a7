#include "modes/rooms/RoomPhysics.h"

#include "host/physics/Physics.h"

namespace NuroGame {

namespace {
bool g_declared = false;
}

const std::vector<std::string> &RoomPhysics::Layers() {
    static const std::vector<std::string> layers{"Default",      "hero_bullet", "enimy_bullet", "hero_hitbox",
                                                 "enimy_hitbox", "hero_aim",    "enimy_aim",    "wall",
                                                 "move",         "event"};
    return layers;
}

const std::vector<std::pair<std::string, std::string>> &RoomPhysics::Pairs() {
    // Bullets hit the other side's hit boxes; aims see the other side; the hero's hit box reaches the map's
    // triggers and the objects' action ranges; movement bodies are stopped by walls, doors and blockers and
    // push each other.
    static const std::vector<std::pair<std::string, std::string>> pairs{
        {"hero_bullet", "enimy_hitbox"},
        {"enimy_bullet", "hero_hitbox"},
        {"hero_aim", "enimy_hitbox"},
        {"enimy_aim", "hero_hitbox"},
        {"hero_hitbox", "event"},
        {"move", "wall"},
        {"move", "move"},
    };
    return pairs;
}

void RoomPhysics::EnsureDeclared() {
    if (g_declared)
        return;
    host::Physics::SetLayers(Layers());
    host::Physics::SetCollisionTable(Pairs());
    g_declared = true;
}

bool RoomPhysics::Declared() {
    return g_declared;
}

} // namespace NuroGame

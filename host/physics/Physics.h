#pragma once
#include "host/scene/Math.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class Collider2D;

// What a line cast met first.
struct RaycastHit2D {
    Collider2D *collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float fraction = 0; // 0 at the start of the line, 1 at its end
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// The game's physics settings: named layers (an object's layer is its index), one collision matrix, and
// queries against the current world's colliders.
class Physics {
public:
    static constexpr int MaxLayers = 32;
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    // Declares the layer names in index order; every pair of layers meets until told otherwise.
    static void SetLayers(const std::vector<std::string> &names);
    // -1 (and a logged error) for a name that was never declared.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // A mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    static void SetCollision(int layerA, int layerB, bool collide);
    static void SetCollision(std::string_view layerA, std::string_view layerB, bool collide);
    static bool GetCollision(int layerA, int layerB);
    static uint32_t CollisionMask(int layer);
    // The game's table: exactly these pairs of layers meet, no others.
    static void SetCollisionTable(const std::vector<std::pair<std::string, std::string>> &pairs);

    // The first collider on a layer in the mask that the segment from a to b crosses. A start point inside a
    // shape counts as a hit on that shape at fraction 0, so a line of sight that starts in a wall is blocked.
    // Triggers are hit too unless hitTriggers is false.
    static RaycastHit2D Linecast(Vec2 a, Vec2 b, uint32_t layerMask = AllLayers, bool hitTriggers = true);
};

} // namespace host

/*
 * Keeps one process-wide table of 32 layer names and a 32-bit collision row per layer, and passes
 * line casts on to the current world's PhysicsWorld. Bit b of row a says whether layers a and b
 * meet, and the setters keep the two halves equal. Names must be declared before the pairs,
 * because declaring them resets every row.
 */
#include "host/physics/Physics.h"

#include "host/log/Log.h"
#include "host/physics/PhysicsWorld.h"
#include "host/scene/World.h"

#include <array>

namespace host {
namespace {

struct LayerTable {
    std::array<std::string, Physics::MaxLayers> names{"Default"};
    std::array<uint32_t, Physics::MaxLayers> matrix;
    LayerTable() { matrix.fill(Physics::AllLayers); }
};

LayerTable &Table() {
    static LayerTable table;
    return table;
}

bool Valid(int layer) {
    return layer >= 0 && layer < Physics::MaxLayers;
}

} // namespace

void Physics::SetLayers(const std::vector<std::string> &names) {
    LayerTable &t = Table();
    t.names.fill(std::string());
    if (names.size() > size_t(MaxLayers))
        Log::Error("Physics::SetLayers: more than 32 layers, the rest are dropped");
    for (size_t i = 0; i < names.size() && i < size_t(MaxLayers); ++i)
        t.names[i] = names[i];
    t.matrix.fill(AllLayers);
}

int Physics::NameToLayer(std::string_view name) {
    const LayerTable &t = Table();
    // Empty slots are undeclared and never match; of duplicate names the lowest index wins.
    for (int i = 0; i < MaxLayers; ++i)
        if (!t.names[i].empty() && t.names[i] == name)
            return i;
    Log::Error("Physics: no layer named \"" + std::string(name) + "\"");
    return -1;
}

std::string Physics::LayerToName(int layer) {
    return Valid(layer) ? Table().names[layer] : std::string();
}

// Names at indices 1 and 3 give 0b1010.
uint32_t Physics::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0)
            mask |= 1u << l;
    return mask;
}

void Physics::SetCollision(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b))
        return;
    LayerTable &t = Table();
    if (collide) {
        t.matrix[a] |= 1u << b;
        t.matrix[b] |= 1u << a;
    } else {
        t.matrix[a] &= ~(1u << b);
        t.matrix[b] &= ~(1u << a);
    }
}

void Physics::SetCollision(std::string_view a, std::string_view b, bool collide) {
    // An unknown name becomes -1, which the index overload ignores.
    SetCollision(NameToLayer(a), NameToLayer(b), collide);
}

bool Physics::GetCollision(int a, int b) {
    if (!Valid(a) || !Valid(b))
        return false;
    return (Table().matrix[a] >> b) & 1u;
}

uint32_t Physics::CollisionMask(int layer) {
    // An invalid layer gets an empty mask, so it meets nothing.
    return Valid(layer) ? Table().matrix[layer] : 0;
}

void Physics::SetCollisionTable(const std::vector<std::pair<std::string, std::string>> &pairs) {
    Table().matrix.fill(0);
    for (auto &[a, b] : pairs)
        SetCollision(a, b, true);
}

RaycastHit2D Physics::Linecast(Vec2 a, Vec2 b, uint32_t layerMask, bool hitTriggers) {
    // False avoids creating physics for a world that has none; the result is then an empty hit.
    PhysicsWorld *w = PhysicsWorld::For(World::Current(), false);
    return w ? w->Linecast(a, b, layerMask, hitTriggers) : RaycastHit2D{};
}

} // namespace host

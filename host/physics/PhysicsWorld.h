#pragma once
#include "host/physics/Physics.h"
#include "host/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

class b2World;
class b2Body;

namespace host {

class World;
class Collider2D;
class Rigidbody2D;
class Component;

// The physics of one World: the Box2D world for what pushes or is pushed, and our own grid for trigger
// overlaps. It is made on demand when the first body or collider of a world switches on, steps in the
// world's Physics phase (inside each fixed step, after FixedUpdate) and goes with the world.
//
// A step: queued changes are applied, moved transforms are pushed into their bodies, forces are applied,
// Box2D steps, bodies write their poses back, light kinematic bodies move by their velocity, then every
// trigger pair is tested and enter, stay and exit are delivered. Changes asked for inside those callbacks
// (enable, shape, body type, new or destroyed colliders) are queued and applied after the delivery.
class PhysicsWorld {
public:
    static PhysicsWorld *For(World *world, bool create = true);
    explicit PhysicsWorld(World *world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld &) = delete;
    PhysicsWorld &operator=(const PhysicsWorld &) = delete;

    void Step(float dt);
    // Applies queued changes now (safe outside a step and its callbacks; a no-op inside them).
    void Flush();
    RaycastHit2D Linecast(Vec2 a, Vec2 b, uint32_t layerMask, bool hitTriggers);

    size_t ColliderCount() const { return colliders_.size(); }
    size_t Box2DBodyCount() const;
    size_t TouchingCount() const { return pairs_.size(); }
    b2World &Box2D() { return *b2_; }

    // ---- used by the components
    void Add(Collider2D *c);
    // deliver: the collider's contacts end with exit callbacks (false only from a destructor).
    void Remove(Collider2D *c, bool deliver = true);
    void MarkDirty(Collider2D *c);
    void Add(Rigidbody2D *b);
    void Remove(Rigidbody2D *b);
    void MarkDirty(Rigidbody2D *b);

private:
    struct Pair {
        uint64_t key;
        Collider2D *a;
        Collider2D *b;
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Ref<Collider2D> a, b;
    };

    void ApplyChanges();
    void ResolveBody(Collider2D *c);
    void ReconcileBody(Rigidbody2D *b);
    void RebuildFixture(Collider2D *c);
    void DestroyFixture(Collider2D *c);
    bool NeedsBox2D(const Rigidbody2D *b) const;
    void PreStep(float dt);
    void PostStep();
    void FindPairs(std::vector<Pair> &out);
    bool ShouldPair(const Collider2D *a, const Collider2D *b) const;
    void Deliver(const std::vector<Event> &events);
    void DeliverTo(Kind kind, Collider2D *self, Collider2D *other);
    void EndPairsOf(Collider2D *c);

    World *world_;
    std::unique_ptr<b2World> b2_;
    struct Filter;
    std::unique_ptr<Filter> filter_;
    std::vector<Collider2D *> colliders_;
    std::vector<Rigidbody2D *> bodies_;
    std::vector<Ref<Collider2D>> dirtyColliders_;
    std::vector<Ref<Rigidbody2D>> dirtyBodies_;
    std::vector<Pair> pairs_; // touching now, sorted by key
    std::vector<Pair> scratchPairs_;
    // A collider as the pair search sees it this step, packed so the inner loop stays in cache.
    struct Proxy {
        Vec2 min, max;
        uint32_t layerBit;
        uint32_t meets; // the layers this one's layer meets
        const void *body;
        Collider2D *collider;
        bool trigger;
        int x0, x1, y0, y1; // grid cells covered
    };
    std::vector<Proxy> proxies_;
    std::vector<uint32_t> cellStart_, cellItems_, cellCursor_;
    std::vector<uint32_t> oversize_;
    uint32_t nextId_ = 1;
    int busy_ = 0; // inside a step or its callbacks: changes wait
};

} // namespace host

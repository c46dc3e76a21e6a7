/*
 * Runs the physics of one World: Box2D moves and separates solid shapes, while trigger contacts
 * are found in a grid built here each step. Colliders and bodies register, and changes to them are
 * queued as dirty and applied together by ApplyChanges. Step applies changes, pushes transforms
 * into Box2D, steps it, writes positions back, finds overlapping pairs and compares them with the
 * last step's to deliver exits, enters and stays. A kinematic body without solid colliders has no
 * b2Body and is moved through its transform. While busy_ is above zero, Flush leaves queued
 * changes waiting.
 */
#include "host/physics/PhysicsWorld.h"

#include "host/log/Log.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// Worlds come and go with tests; each keeps its physics alive through the hook it registered, so the
// physics goes exactly when the world's hooks do.
std::vector<std::pair<World *, PhysicsWorld *>> &Registry() {
    static std::vector<std::pair<World *, PhysicsWorld *>> registry;
    return registry;
}

constexpr float CellSize = 0.5f;        // world units (50 table pixels): about a creature, or a few bullets, per cell
constexpr int MaxCellsPerCollider = 64; // larger ones (room-wide triggers) are tested against everything

// The comparisons are strict, so shapes that only touch do not overlap: two circles of radius 1
// whose centres are 2 apart give 4 < 4, which is false.
bool Overlap(const ColliderPose &a, bool aCircle, const ColliderPose &b, bool bCircle) {
    if (aCircle && bCircle) {
        float r = a.half.x + b.half.x;
        return (a.center - b.center).SqrLength() < r * r;
    }
    if (aCircle || bCircle) {
        const ColliderPose &c = aCircle ? a : b;
        const ColliderPose &box = aCircle ? b : a;
        Vec2 d = c.center - box.center;
        Vec2 ay{-box.axisX.y, box.axisX.x};
        // The circle's centre in the box's own axes, clamped to the box, gives the nearest point
        // of the box. For half extents 1 and a centre at local (3, 0) that is (1, 0), 2 away, so a
        // radius above 2 overlaps. A centre inside the box is its own nearest point and gives
        // distance 0.
        float lx = std::clamp(Vec2::Dot(d, box.axisX), -box.half.x, box.half.x);
        float ly = std::clamp(Vec2::Dot(d, ay), -box.half.y, box.half.y);
        Vec2 nearest = box.center + box.axisX * lx + ay * ly;
        return (c.center - nearest).SqrLength() < c.half.x * c.half.x;
    }
    // Two boxes: separating axis test over both boxes' axes.
    Vec2 axes[4] = {a.axisX, {-a.axisX.y, a.axisX.x}, b.axisX, {-b.axisX.y, b.axisX.x}};
    Vec2 d = b.center - a.center;
    for (Vec2 ax : axes) {
        auto extent = [ax](const ColliderPose &p) {
            Vec2 py{-p.axisX.y, p.axisX.x};
            return p.half.x * std::fabs(Vec2::Dot(p.axisX, ax)) + p.half.y * std::fabs(Vec2::Dot(py, ax));
        };
        // One separating axis is enough to tell the boxes apart; they overlap when none of the
        // four separates them.
        if (std::fabs(Vec2::Dot(d, ax)) >= extent(a) + extent(b))
            return false;
    }
    return true;
}

bool Contains(const ColliderPose &p, bool circle, Vec2 point) {
    Vec2 d = point - p.center;
    if (circle)
        return d.SqrLength() < p.half.x * p.half.x;
    Vec2 ay{-p.axisX.y, p.axisX.x};
    return std::fabs(Vec2::Dot(d, p.axisX)) < p.half.x && std::fabs(Vec2::Dot(d, ay)) < p.half.y;
}

// Where the segment a + t (b - a), t in [0, 1], first enters the shape; false when it does not.
bool RayEnter(const ColliderPose &p, bool circle, Vec2 a, Vec2 b, float &t, Vec2 &normal) {
    Vec2 dir = b - a;
    if (circle) {
        Vec2 s = a - p.center;
        // Solves qa t^2 + 2 qb t + qc = 0 for the crossing with the circle. From (-3, 0) to (3, 0)
        // against radius 1 at the origin, qa is 36, qb -18 and qc 8, so disc is 36 and the smaller
        // root is (18 - 6) / 36 = 1/3, the point (-1, 0).
        float qa = dir.SqrLength(), qb = Vec2::Dot(s, dir), qc = s.SqrLength() - p.half.x * p.half.x;
        if (qa <= 0)
            return false;
        float disc = qb * qb - qa * qc;
        if (disc < 0)
            return false;
        // Only the smaller root is an entry; it is negative when the segment starts inside the
        // circle, a case Linecast has already handled through Contains.
        float hit = (-qb - std::sqrt(disc)) / qa;
        if (hit < 0 || hit > 1)
            return false;
        t = hit;
        normal = (a + dir * hit - p.center).Normalized();
        return true;
    }
    Vec2 ay{-p.axisX.y, p.axisX.x};
    Vec2 s = a - p.center;
    float o[2] = {Vec2::Dot(s, p.axisX), Vec2::Dot(s, ay)};
    float v[2] = {Vec2::Dot(dir, p.axisX), Vec2::Dot(dir, ay)};
    float h[2] = {p.half.x, p.half.y};
    // Clips the segment against the box's two slabs: lo is the latest entry and hi the earliest
    // exit so far, and the box is missed once lo passes hi. From local (-3, 0) to (3, 0) with half
    // extents 1, the x slab gives t1 = 1/3 and t2 = 2/3, so lo becomes 1/3 with sign -1 and the
    // normal points along -x.
    float lo = 0, hi = 1;
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 2; ++i) {
        // Parallel to this slab there is no crossing to divide for: the segment is between the
        // faces all along or misses.
        if (std::fabs(v[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i])
                return false;
            continue;
        }
        float t1 = (-h[i] - o[i]) / v[i], t2 = (h[i] - o[i]) / v[i];
        float sg = -1;
        // Moving against the axis, the segment meets the positive face first, so the times and the
        // normal's sign are swapped.
        if (t1 > t2) {
            std::swap(t1, t2);
            sg = 1;
        }
        if (t1 > lo) {
            lo = t1;
            axis = i;
            sign = sg;
        }
        hi = std::min(hi, t2);
        if (lo > hi)
            return false;
    }
    if (axis < 0)
        return false; // starts inside: handled by the caller
    t = lo;
    normal = (axis == 0 ? p.axisX : ay) * sign;
    return true;
}

} // namespace

// Lets Box2D collide two solid shapes only when their layers meet. It reads the cached
// fixtureLayer_, which PreStep refreshes together with a Refilter call, so that existing contacts
// are checked again when a layer changes.
struct PhysicsWorld::Filter : b2ContactFilter {
    bool ShouldCollide(b2Fixture *a, b2Fixture *b) override {
        auto *ca = reinterpret_cast<Collider2D *>(a->GetUserData().pointer);
        auto *cb = reinterpret_cast<Collider2D *>(b->GetUserData().pointer);
        if (!ca || !cb)
            return true;
        return Physics::GetCollision(ca->fixtureLayer_, cb->fixtureLayer_);
    }
};

// Finds the physics of a world, or makes it on first use when create is true. The hook's lambda
// holds the lasting shared_ptr and the registry only plain pointers, so the result is good for as
// long as the world keeps the hook.
PhysicsWorld *PhysicsWorld::For(World *world, bool create) {
    if (!world)
        return nullptr;
    for (auto &[w, p] : Registry())
        if (w == world)
            return p;
    if (!create)
        return nullptr;
    auto owned = std::make_shared<PhysicsWorld>(world);
    PhysicsWorld *raw = owned.get();
    world->AddHook(
        Phase::Physics, [owned] { owned->Step(owned->world_->GetTime().fixedDeltaTime); }, 0);
    return raw;
}

PhysicsWorld::PhysicsWorld(World *world)
    : world_(world), b2_(std::make_unique<b2World>(b2Vec2(0, 0))), filter_(std::make_unique<Filter>()) {
    b2_->SetContactFilter(filter_.get());
    Registry().emplace_back(world, this);
}

PhysicsWorld::~PhysicsWorld() {
    auto &reg = Registry();
    reg.erase(std::remove_if(reg.begin(), reg.end(), [this](auto &e) { return e.second == this; }), reg.end());
    // Components that outlive us (none should) must not touch the Box2D world again.
    for (Collider2D *c : colliders_) {
        c->world_ = nullptr;
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
    }
    for (Rigidbody2D *b : bodies_) {
        b->world_ = nullptr;
        b->body_ = nullptr;
    }
}

size_t PhysicsWorld::Box2DBodyCount() const {
    return size_t(b2_->GetBodyCount());
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Collider2D *c) {
    c->world_ = this;
    // Ids count up, so they give the order of registration that pairs are sorted by; a collider
    // switched off and on again gets a new one.
    c->id_ = nextId_++;
    c->index_ = uint32_t(colliders_.size());
    c->posed_ = false;
    colliders_.push_back(c);
    MarkDirty(c);
}

// The fixture goes first, while body_ still tells which b2Body holds it. The contacts are ended
// last, when the collider is already unregistered, so callbacks that change other colliders find
// the lists consistent.
void PhysicsWorld::Remove(Collider2D *c, bool deliver) {
    if (c->world_ != this)
        return;
    DestroyFixture(c);
    if (c->body_) {
        auto &list = c->body_->attached_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        Rigidbody2D *body = c->body_;
        c->body_ = nullptr;
        MarkDirty(body); // it may no longer need Box2D
    }
    uint32_t i = c->index_;
    if (i < colliders_.size() && colliders_[i] == c) {
        // The last collider fills the gap, which avoids shifting the rest but changes the list's
        // order; code that needs a fixed order uses id_. With c itself last, the writes hit its
        // own slot and index_ is reset below.
        colliders_[i] = colliders_.back();
        colliders_[i]->index_ = i;
        colliders_.pop_back();
    }
    c->index_ = UINT32_MAX;
    c->world_ = nullptr;
    c->dirty_ = false;
    if (deliver) {
        EndPairsOf(c);
    } else {
        pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [c](const Pair &p) { return p.a == c || p.b == c; }),
                     pairs_.end());
    }
}

void PhysicsWorld::MarkDirty(Collider2D *c) {
    if (c->dirty_ || c->world_ != this)
        return;
    c->dirty_ = true;
    dirtyColliders_.emplace_back(c);
}

void PhysicsWorld::Add(Rigidbody2D *b) {
    b->world_ = this;
    bodies_.push_back(b);
    b->syncedVersion_ = 0;
    MarkDirty(b);
    // Colliders on this object or below now belong to it.
    for (Collider2D *c : b->GetObject()->GetComponentsInChildren<Collider2D>(false))
        if (c->world_ == this)
            MarkDirty(c);
}

void PhysicsWorld::Remove(Rigidbody2D *b) {
    if (b->world_ != this)
        return;
    if (b->body_) {
        // Box2D holds the live velocity while the body exists; it is copied back so that the body
        // starts with it when it is added again.
        b2Vec2 v = b->body_->GetLinearVelocity();
        b->velocity_ = {v.x, v.y};
        for (Collider2D *c : b->attached_) {
            if (c->fixture_)
                c->fixture_ = nullptr; // go with the body
        }
        b2_->DestroyBody(b->body_);
        b->body_ = nullptr;
    }
    // Each former collider is queued to look for a body further up, and becomes static if there is
    // none.
    for (Collider2D *c : b->attached_) {
        c->body_ = nullptr;
        MarkDirty(c);
    }
    b->attached_.clear();
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
    b->world_ = nullptr;
    b->dirty_ = false;
}

void PhysicsWorld::MarkDirty(Rigidbody2D *b) {
    if (b->dirty_ || b->world_ != this)
        return;
    b->dirty_ = true;
    dirtyBodies_.emplace_back(b);
}

// ---------------------------------------------------------------- applying changes

void PhysicsWorld::Flush() {
    // Callbacks run with busy_ raised, so a query made inside one cannot rebuild shapes or bodies
    // in the middle of delivery.
    if (busy_ == 0)
        ApplyChanges();
}

// A kinematic body that carries only triggers, or nothing, can do without Box2D: no contact pushes
// it, and its triggers are tested in the grid. One solid collider is enough to need a b2Body.
bool PhysicsWorld::NeedsBox2D(const Rigidbody2D *b) const {
    if (b->type_ != BodyType::Kinematic)
        return true;
    for (const Collider2D *c : b->attached_)
        if (!c->trigger_)
            return true;
    return false;
}

// Attaches the collider to the first registered Rigidbody2D found from its own object upwards, or
// to none. The parent seen here is kept so that PreStep can notice when the object has been moved
// to another parent.
void PhysicsWorld::ResolveBody(Collider2D *c) {
    Rigidbody2D *found = nullptr;
    for (Object *o = c->GetObject(); o && !found; o = o->Parent()) {
        for (Rigidbody2D *b : o->GetComponents<Rigidbody2D>())
            if (b->world_ == this) {
                found = b;
                break;
            }
    }
    c->bodyParentSeen_ = c->GetObject()->Parent();
    if (found == c->body_)
        return;
    // Must come before body_ changes, because DestroyFixture goes through body_ to reach the
    // b2Body that owns the fixture.
    DestroyFixture(c);
    if (c->body_) {
        auto &list = c->body_->attached_;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        MarkDirty(c->body_);
    }
    c->body_ = found;
    if (found) {
        found->attached_.push_back(c);
        MarkDirty(found);
    }
}

// Creates or destroys the b2Body to fit NeedsBox2D, then copies type, damping, velocity and mass
// into it. The velocity survives both ways: it enters through the definition and is read back
// before the body is destroyed.
void PhysicsWorld::ReconcileBody(Rigidbody2D *b) {
    bool need = NeedsBox2D(b);
    if (need && !b->body_) {
        b2BodyDef def;
        Vec3 p = b->GetTransform().Position();
        def.position.Set(p.x, p.y);
        def.linearVelocity.Set(b->velocity_.x, b->velocity_.y);
        def.linearDamping = b->damping_;
        def.fixedRotation = true; // creatures and walls never spin; art turns itself
        def.userData.pointer = reinterpret_cast<uintptr_t>(b);
        b->body_ = b2_->CreateBody(&def);
        b->syncedVersion_ = b->GetTransform().Version();
        for (Collider2D *c : b->attached_)
            MarkDirty(c);
    } else if (!need && b->body_) {
        b2Vec2 v = b->body_->GetLinearVelocity();
        b->velocity_ = {v.x, v.y};
        for (Collider2D *c : b->attached_)
            c->fixture_ = nullptr;
        b2_->DestroyBody(b->body_);
        b->body_ = nullptr;
    }
    if (b2Body *body = b->body_) {
        b2BodyType t = b->type_ == BodyType::Dynamic     ? b2_dynamicBody
                       : b->type_ == BodyType::Kinematic ? b2_kinematicBody
                                                         : b2_staticBody;
        if (body->GetType() != t)
            body->SetType(t);
        body->SetLinearDamping(b->damping_);
        if (b->type_ == BodyType::Static)
            b->velocity_ = {};
        body->SetLinearVelocity({b->velocity_.x, b->velocity_.y});
        if (t == b2_dynamicBody) {
            // The shapes have zero density and SetType recomputes mass from them, so the mass is
            // written by hand after the type. Inertia 0 goes with fixed rotation, and a mass of
            // zero or less becomes 1.
            b2MassData md{b->mass_ > 0 ? b->mass_ : 1.0f, b2Vec2(0, 0), 0};
            body->SetMassData(&md);
        }
    }
}

// A static collider's own b2Body is destroyed whole and takes the fixture along; otherwise the
// fixture is taken off the Rigidbody2D's b2Body. If that b2Body is already gone, the pointers are
// just cleared.
void PhysicsWorld::DestroyFixture(Collider2D *c) {
    if (c->fixture_) {
        if (c->ownBody_) {
            b2_->DestroyBody(c->ownBody_);
        } else if (c->body_ && c->body_->body_) {
            c->body_->body_->DestroyFixture(c->fixture_);
        }
    } else if (c->ownBody_) {
        b2_->DestroyBody(c->ownBody_);
    }
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
}

// Builds the solid shape anew from the current transform. A collider at world x = 5 on a body at x
// = 3, with no offset, gets centre x = 2, while a static one has its own b2Body at the origin and
// keeps x = 5.
void PhysicsWorld::RebuildFixture(Collider2D *c) {
    DestroyFixture(c);
    c->posed_ = false;
    if (c->trigger_)
        return; // triggers live in our grid only
    b2Body *host = nullptr;
    Transform::Affine rel;
    Transform::Affine world = c->GetTransform().WorldMatrix();
    if (c->body_) {
        host = c->body_->body_;
        if (!host)
            return; // its body is light; the body is reconciled and we come back
        // Box2D bodies carry no rotation of their own (fixed rotation): the shape keeps its world turn and
        // scale and is placed relative to the body's position.
        rel = world;
        Vec3 bp = c->body_->GetTransform().Position();
        rel.tx -= bp.x;
        rel.ty -= bp.y;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.userData.pointer = 0;
        c->ownBody_ = b2_->CreateBody(&def);
        host = c->ownBody_;
        rel = world;
    }
    Vec2 ext = c->Extents();
    Vec2 center{rel.a * c->offset_.x + rel.c * c->offset_.y + rel.tx,
                rel.b * c->offset_.x + rel.d * c->offset_.y + rel.ty};
    float sx = std::sqrt(rel.a * rel.a + rel.b * rel.b), sy = std::sqrt(rel.c * rel.c + rel.d * rel.d);
    b2FixtureDef fd;
    fd.density = 0;
    fd.friction = 0;
    fd.restitution = 0;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    b2CircleShape circle;
    b2PolygonShape box;
    if (c->IsCircle()) {
        circle.m_p.Set(center.x, center.y);
        // The floor of 1e-4 keeps a zero radius, size or scale from giving Box2D a degenerate
        // shape.
        circle.m_radius = std::max(1e-4f, ext.x * std::max(sx, sy));
        fd.shape = &circle;
    } else {
        float angle = std::atan2(rel.b, rel.a);
        box.SetAsBox(std::max(1e-4f, ext.x * sx), std::max(1e-4f, ext.y * sy), b2Vec2(center.x, center.y), angle);
        fd.shape = &box;
    }
    c->fixtureLayer_ = c->Layer();
    c->fixture_ = host->CreateFixture(&fd);
    c->fixtureVersion_ = c->GetTransform().Version();
    if (c->body_ && c->body_->body_ && c->body_->type_ == BodyType::Dynamic) {
        b2MassData md{c->body_->mass_ > 0 ? c->body_->mass_ : 1.0f, b2Vec2(0, 0), 0};
        host->SetMassData(&md);
    }
}

void PhysicsWorld::ApplyChanges() {
    // Colliders find their bodies, bodies enter or leave Box2D, then shapes are rebuilt; a body that comes
    // or goes marks its colliders again, hence the loop.
    for (int round = 0; round < 4 && (!dirtyColliders_.empty() || !dirtyBodies_.empty()); ++round) {
        auto colliders = std::move(dirtyColliders_);
        dirtyColliders_.clear();
        for (auto &r : colliders)
            if (Collider2D *c = r.Get(); c && c->world_ == this)
                ResolveBody(c);
        auto bodies = std::move(dirtyBodies_);
        dirtyBodies_.clear();
        for (auto &r : bodies)
            if (Rigidbody2D *b = r.Get(); b && b->world_ == this) {
                b->dirty_ = false;
                ReconcileBody(b);
            }
        for (auto &r : colliders)
            if (Collider2D *c = r.Get(); c && c->world_ == this) {
                // Cleared only in this last pass: until then MarkDirty ignores the collider, so a
                // body created above does not queue a second rebuild for one that is rebuilt here
                // anyway.
                c->dirty_ = false;
                RebuildFixture(c);
            }
    }
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::PreStep(float dt) {
    // Bullets share a parent: its inverse world matrix is worked out once for a run of them.
    Object *memoParent = nullptr;
    uint64_t memoVersion = 0;
    Transform::Affine memoWorld, memoInverse;
    for (Rigidbody2D *b : bodies_) {
        Transform &t = b->GetTransform();
        if (b2Body *body = b->body_) {
            uint64_t v = t.Version();
            if (v != b->syncedVersion_) {
                // Moved by its transform (a parent moved, or game code placed it): the body follows.
                Vec3 p = t.Position();
                body->SetTransform({p.x, p.y}, 0);
                body->SetAwake(true);
                b->syncedVersion_ = v;
            }
            // A force is used up in one step: a dynamic body receives it, and for the other kinds
            // it is dropped.
            if (b->force_.x != 0 || b->force_.y != 0) {
                if (b->type_ == BodyType::Dynamic)
                    body->ApplyForceToCenter({b->force_.x, b->force_.y}, true);
                b->force_ = {};
            }
        } else {
            b->force_ = {};
            if (b->type_ == BodyType::Kinematic && (b->velocity_.x != 0 || b->velocity_.y != 0)) {
                Object *parent = b->GetObject()->Parent();
                Vec3 local = t.LocalPosition();
                if (!parent) {
                    t.SetLocalPosition({local.x + b->velocity_.x * dt, local.y + b->velocity_.y * dt, local.z});
                    b->worldMatrix_ = t.LocalMatrix();
                } else {
                    uint64_t pv = parent->GetTransform().Version();
                    // The version is compared as well as the parent, since a parent that moves
                    // during the loop makes the stored matrices stale.
                    if (parent != memoParent || pv != memoVersion) {
                        memoParent = parent;
                        memoVersion = pv;
                        memoWorld = parent->GetTransform().WorldMatrix();
                        memoInverse = memoWorld.Inverse();
                    }
                    // The world step turned into the parent's space (its turn and scale, not its offset).
                    Vec2 d{b->velocity_.x * dt, b->velocity_.y * dt};
                    // With a parent scaled by 2, m.a is 0.5: velocity 4 and dt 0.5 give a world
                    // step of 2 and a local step of 1.
                    const Transform::Affine &m = memoInverse;
                    t.SetLocalPosition({local.x + m.a * d.x + m.c * d.y, local.y + m.b * d.x + m.d * d.y, local.z});
                    b->worldMatrix_ = memoWorld.Then(t.LocalMatrix());
                }
                // Read after the move, so FindPairs can use worldMatrix_ as long as the transform
                // has not changed since.
                b->worldVersion_ = t.Version();
            }
        }
    }
    // Solid shapes follow their objects when those move apart from their bodies (a child collider placed
    // anew, a static wall moved by its parent); layer changes refilter.
    for (Collider2D *c : colliders_) {
        if (!c->fixture_)
            continue;
        // A new parent may mean another Rigidbody2D, so the collider goes through ResolveBody
        // again.
        if (c->GetObject()->Parent() != c->bodyParentSeen_) {
            MarkDirty(c);
            continue;
        }
        // A collider on the body's own object moves with the b2Body and is passed over; static
        // ones and those on child objects can move on their own.
        if (c->ownBody_ || c->GetObject() != (c->body_ ? c->body_->GetObject() : nullptr)) {
            uint64_t v = c->GetTransform().Version();
            if (v != c->fixtureVersion_) {
                bool moved = true;
                if (c->body_ && c->body_->body_) {
                    // Only a change of the collider's place on its body counts.
                    Vec3 cp = c->GetTransform().Position(), bp = c->body_->GetTransform().Position();
                    // The fixture remembers where the shape was placed: m_p for a circle, and for
                    // a box m_centroid, which is the centre SetAsBox was given. A difference of up
                    // to 1e-5 from the wanted centre is taken as rounding.
                    const b2Shape *s = c->fixture_->GetShape();
                    b2Vec2 at = s->GetType() == b2Shape::e_circle ? static_cast<const b2CircleShape *>(s)->m_p
                                                                  : static_cast<const b2PolygonShape *>(s)->m_centroid;
                    Vec2 off = c->offset_;
                    Transform::Affine m = c->GetTransform().WorldMatrix();
                    Vec2 want{m.a * off.x + m.c * off.y + cp.x - bp.x, m.b * off.x + m.d * off.y + cp.y - bp.y};
                    moved = std::fabs(want.x - at.x) > 1e-5f || std::fabs(want.y - at.y) > 1e-5f;
                    if (!moved)
                        c->fixtureVersion_ = v;
                }
                if (moved)
                    MarkDirty(c);
            }
        }
        if (c->Layer() != c->fixtureLayer_) {
            c->fixtureLayer_ = c->Layer();
            c->fixture_->Refilter();
        }
    }
    // Called directly, not through Flush, which does nothing while Step holds busy_; the shapes
    // must be up to date before Box2D steps.
    ApplyChanges();
}

void PhysicsWorld::PostStep() {
    for (Rigidbody2D *b : bodies_) {
        b2Body *body = b->body_;
        if (!body || body->GetType() == b2_staticBody)
            continue;
        b2Vec2 p = body->GetPosition();
        b2Vec2 v = body->GetLinearVelocity();
        b->velocity_ = {v.x, v.y};
        Transform &t = b->GetTransform();
        Vec3 cur = t.Position();
        if (cur.x != p.x || cur.y != p.y)
            t.SetPosition({p.x, p.y, cur.z});
        // Taken after the write, so the next PreStep does not mistake this move for one made by
        // game code.
        b->syncedVersion_ = t.Version();
    }
}

// Callbacks come last, when positions are written back and pairs_ already holds this step's
// contacts; what they change is queued and applied by the final ApplyChanges.
void PhysicsWorld::Step(float dt) {
    ApplyChanges();
    busy_++;
    PreStep(dt);
    b2_->Step(dt, 8, 3);
    PostStep();

    scratchPairs_.clear();
    FindPairs(scratchPairs_);
    std::sort(scratchPairs_.begin(), scratchPairs_.end(), [](const Pair &x, const Pair &y) { return x.key < y.key; });

    // Exits first, then enters, then stays, each in the order the pairs' colliders were made.
    std::vector<Event> exits, enters, stays;
    size_t i = 0, j = 0;
    // Both lists are sorted by key, so one walk compares them: old keys 1 and 3 against new keys 3
    // and 5 give exit 1, stay 3 and enter 5.
    while (i < pairs_.size() || j < scratchPairs_.size()) {
        if (j == scratchPairs_.size() || (i < pairs_.size() && pairs_[i].key < scratchPairs_[j].key)) {
            exits.push_back({Kind::Exit, pairs_[i].a, pairs_[i].b});
            ++i;
        } else if (i == pairs_.size() || scratchPairs_[j].key < pairs_[i].key) {
            enters.push_back({Kind::Enter, scratchPairs_[j].a, scratchPairs_[j].b});
            ++j;
        } else {
            stays.push_back({Kind::Stay, scratchPairs_[j].a, scratchPairs_[j].b});
            ++i;
            ++j;
        }
    }
    // Swapped before delivery, so that a collider removed inside a callback ends its pairs in the
    // current list through EndPairsOf.
    pairs_.swap(scratchPairs_);
    Deliver(exits);
    Deliver(enters);
    Deliver(stays);
    busy_--;
    ApplyChanges();
}

bool PhysicsWorld::ShouldPair(const Collider2D *a, const Collider2D *b) const {
    if (!a->trigger_ && !b->trigger_)
        return false;
    if (!a->body_ && !b->body_)
        return false; // two static colliders never report
    if (a->body_ == b->body_)
        return false;
    return Physics::GetCollision(a->Layer(), b->Layer());
}

// Works in three stages: poses and proxies, a grid that yields candidates, then the exact Overlap
// test. Each pair comes out once, in no set order, and Step sorts them. The pose_ written here is
// also what Bounds and Center report afterwards.
void PhysicsWorld::FindPairs(std::vector<Pair> &out) {
    proxies_.clear();
    oversize_.clear();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Collider2D *c : colliders_) {
        // A bullet's collider hangs on its body (or is on the body's object): start from the matrix its move left.
        Rigidbody2D *b = c->body_;
        Object *o = c->GetObject();
        // A body without a b2Body that PreStep moved has left its world matrix; equal versions
        // mean it still holds, and it serves colliders on the body's object or its direct
        // children. Others go the long way through ComputePose.
        if (b && !b->body_ && b->worldVersion_ != 0 && b->GetTransform().Version() == b->worldVersion_ &&
            (o == b->GetObject() || o->Parent() == b->GetObject())) {
            c->pose_ = c->PoseFrom(o == b->GetObject() ? b->worldMatrix_
                                                       : b->worldMatrix_.Then(o->GetTransform().LocalMatrix()));
        } else {
            c->pose_ = c->ComputePose();
        }
        c->posed_ = true;
        int layer = c->Layer();
        uint32_t meets = Physics::CollisionMask(layer);
        // The pose is stored before this, so even a collider that cannot pair has current bounds.
        if (meets == 0 || layer < 0 || layer >= Physics::MaxLayers)
            continue; // meets nothing: never pairs
        proxies_.push_back({c->pose_.min, c->pose_.max, 1u << layer, meets, c->body_, c, c->trigger_, 0, 0, 0, 0});
        lo = {std::min(lo.x, c->pose_.min.x), std::min(lo.y, c->pose_.min.y)};
        hi = {std::max(hi.x, c->pose_.max.x), std::max(hi.y, c->pose_.max.y)};
    }
    const uint32_t n = uint32_t(proxies_.size());
    if (n < 2)
        return;

    // A uniform grid over this step's bounds, filled by counting sort: no hashing, no comparison sort.
    float cell = CellSize;
    int gw = 0, gh = 0;
    // Cells double until the grid has at most 65536. Bounds of 200 by 200 units give 401 x 401 =
    // 160801 cells at 0.5, then 201 x 201 = 40401 at 1.
    for (;;) {
        gw = int((hi.x - lo.x) / cell) + 1;
        gh = int((hi.y - lo.y) / cell) + 1;
        if (int64_t(gw) * gh <= 65536)
            break;
        cell *= 2;
    }
    const float inv = 1.0f / cell;
    auto cx = [&](float x) { return std::clamp(int((x - lo.x) * inv), 0, gw - 1); };
    auto cy = [&](float y) { return std::clamp(int((y - lo.y) * inv), 0, gh - 1); };
    cellStart_.assign(size_t(gw) * gh + 1, 0);
    for (uint32_t i = 0; i < n; ++i) {
        Proxy &p = proxies_[i];
        p.x0 = cx(p.min.x), p.x1 = cx(p.max.x), p.y0 = cy(p.min.y), p.y1 = cy(p.max.y);
        // Bounds of 8 by 8 cells (64) stay in the grid, 9 by 8 (72) go to oversize_. Indices are
        // added in rising order, which the fill and the binary search below rely on.
        if ((p.x1 - p.x0 + 1) * (p.y1 - p.y0 + 1) > MaxCellsPerCollider) {
            oversize_.push_back(i);
            continue;
        }
        for (int y = p.y0; y <= p.y1; ++y)
            for (int x = p.x0; x <= p.x1; ++x)
                cellStart_[size_t(y) * gw + x + 1]++;
    }
    // Counts were stored one place up, so after this sum cell k owns the items from cellStart_[k]
    // up to cellStart_[k + 1]: counts 2, 0, 1 become starts 0, 2, 2, 3.
    for (size_t k = 1; k < cellStart_.size(); ++k)
        cellStart_[k] += cellStart_[k - 1];
    cellItems_.resize(cellStart_.back());
    cellCursor_.assign(cellStart_.begin(), cellStart_.end() - 1);
    size_t nextOversize = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (nextOversize < oversize_.size() && oversize_[nextOversize] == i) {
            ++nextOversize;
            continue;
        }
        const Proxy &p = proxies_[i];
        for (int y = p.y0; y <= p.y1; ++y)
            for (int x = p.x0; x <= p.x1; ++x)
                cellItems_[cellCursor_[size_t(y) * gw + x]++] = i;
    }

    auto candidate = [](const Proxy &a, const Proxy &b) {
        // One direction is enough, since the collision matrix is kept symmetric.
        if (!(a.meets & b.layerBit))
            return false;
        if (!a.trigger && !b.trigger)
            return false;
        if (a.body == b.body)
            return false; // one body, or two static colliders
        return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
    };
    auto test = [&](const Proxy &pa, const Proxy &pb) {
        Collider2D *a = pa.collider;
        Collider2D *b = pb.collider;
        if (!Overlap(a->pose_, a->IsCircle(), b->pose_, b->IsCircle()))
            return;
        // Lower id first gives a pair the same key whichever way round it was found, which the
        // comparison with the last step needs: ids 7 and 3 become (3 << 32) | 7.
        if (a->id_ > b->id_)
            std::swap(a, b);
        out.push_back({(uint64_t(a->id_) << 32) | b->id_, a, b});
    };
    for (int y = 0; y < gh; ++y) {
        for (int x = 0; x < gw; ++x) {
            size_t c = size_t(y) * gw + x;
            uint32_t s = cellStart_[c], e = cellStart_[c + 1];
            for (uint32_t p = s; p < e; ++p) {
                const Proxy &a = proxies_[cellItems_[p]];
                for (uint32_t q = p + 1; q < e; ++q) {
                    const Proxy &b = proxies_[cellItems_[q]];
                    if (!candidate(a, b))
                        continue;
                    // A pair that shares several cells is tested in the one holding the corner of the overlap.
                    if (std::max(a.x0, b.x0) != x || std::max(a.y0, b.y0) != y)
                        continue;
                    // Columns 2 to 5 and 4 to 7 share columns 4 and 5; only column 4, the larger
                    // of the two starts, gets here, so no pair is reported twice.
                    test(a, b);
                }
            }
        }
    }
    // Proxies too large for the grid are checked against all others; the cells never held them, so
    // none of these pairs has been reported yet.
    for (size_t k = 0; k < oversize_.size(); ++k) {
        const Proxy &a = proxies_[oversize_[k]];
        for (uint32_t i = 0; i < n; ++i) {
            if (i == oversize_[k])
                continue;
            bool bOversize = std::binary_search(oversize_.begin(), oversize_.end(), i);
            if (bOversize && i < oversize_[k])
                continue; // that pair was tested from the other side
            if (candidate(a, proxies_[i]))
                test(a, proxies_[i]);
        }
    }
}

// Calls the components of self's object and, when its body sits on another object, of that object
// too, so a component next to the Rigidbody2D hears contacts of child colliders.
void PhysicsWorld::DeliverTo(Kind kind, Collider2D *self, Collider2D *other) {
    Object *targets[2] = {self->GetObject(), nullptr};
    if (self->body_ && self->body_->GetObject() != targets[0])
        targets[1] = self->body_->GetObject();
    Ref<Collider2D> otherRef(other);
    for (Object *target : targets) {
        if (!target || !target->ActiveInHierarchy() || target->IsDestroying())
            continue;
        Ref<Object> o(target);
        // By index: a callback may add or remove components, or destroy the object.
        for (size_t i = 0; o && i < o->Components().size(); ++i) {
            Component *c = o->Components()[i].get();
            if (c->IsDestroying())
                continue;
            // Looked up again before each callback, since the previous one may have destroyed the
            // other collider.
            Collider2D *oth = otherRef.Get();
            if (!oth)
                return;
            switch (kind) {
            case Kind::Enter:
                World::Guard("OnTriggerEnter", [c, oth] { c->OnTriggerEnter(*oth); });
                break;
            case Kind::Stay:
                World::Guard("OnTriggerStay", [c, oth] { c->OnTriggerStay(*oth); });
                break;
            case Kind::Exit:
                World::Guard("OnTriggerExit", [c, oth] { c->OnTriggerExit(*oth); });
                break;
            }
        }
    }
}

void PhysicsWorld::Deliver(const std::vector<Event> &events) {
    for (const Event &e : events) {
        Collider2D *a = e.a.Get();
        Collider2D *b = e.b.Get();
        if (!a || !b)
            continue;
        // A pair that ended inside an earlier callback (a collider switched off) has already had its exit.
        if (e.kind != Kind::Exit && (a->world_ != this || b->world_ != this))
            continue;
        DeliverTo(e.kind, a, b);
        if ((a = e.a.Get()) && (b = e.b.Get()))
            DeliverTo(e.kind, b, a);
    }
}

// Drops the pairs of c first and calls back afterwards, so a callback that removes the other
// collider does not end the same pair twice. remove_if keeps the order of the rest, so pairs_
// stays sorted for the merge in Step.
void PhysicsWorld::EndPairsOf(Collider2D *c) {
    std::vector<Collider2D *> others;
    auto keep = std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair &p) {
        if (p.a != c && p.b != c)
            return false;
        others.push_back(p.a == c ? p.b : p.a);
        return true;
    });
    pairs_.erase(keep, pairs_.end());
    if (others.empty())
        return;
    // The contacts of a collider that goes (switched off, its object deactivated or destroyed) end now:
    // the other side hears the exit, and so does this one while its object is still live.
    Ref<Collider2D> self(c);
    std::vector<Ref<Collider2D>> refs(others.begin(), others.end());
    // A count, not a flag: this can run inside a callback of Step, which has raised it already.
    busy_++;
    for (auto &r : refs) {
        Collider2D *o = r.Get();
        if (!o || !self)
            continue;
        DeliverTo(Kind::Exit, o, c);
        if (self && r)
            DeliverTo(Kind::Exit, c, r.Get());
    }
    busy_--;
}

// ---------------------------------------------------------------- queries

RaycastHit2D PhysicsWorld::Linecast(Vec2 a, Vec2 b, uint32_t layerMask, bool hitTriggers) {
    // Does nothing inside a callback, but the shapes are still cast at their present place,
    // because ComputePose reads the transform now rather than pose_.
    Flush();
    RaycastHit2D best;
    float bestT = 2;
    float length = (b - a).Length();
    for (Collider2D *c : colliders_) {
        int layer = c->Layer();
        if (layer < 0 || layer >= Physics::MaxLayers || !(layerMask & (1u << layer)))
            continue;
        if (c->trigger_ && !hitTriggers)
            continue;
        ColliderPose pose = c->ComputePose();
        float t;
        Vec2 normal;
        if (Contains(pose, c->IsCircle(), a)) {
            t = 0;
            // The start is inside the shape and crosses no surface, so the normal points back
            // along the line, or is zero for a line of no length.
            normal = length > 0 ? (a - b) / length : Vec2{};
        } else if (!RayEnter(pose, c->IsCircle(), a, b, t, normal)) {
            continue;
        }
        // Of equal hits the lower id wins, so the result does not depend on the order of
        // colliders_, which Remove changes.
        if (t < bestT || (t == bestT && best.collider && c->id_ < best.collider->id_)) {
            bestT = t;
            best.collider = c;
            best.fraction = t;
            best.point = a + (b - a) * t;
            best.normal = normal;
            best.distance = length * t;
        }
    }
    return best;
}

} // namespace host

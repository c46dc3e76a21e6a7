/*
 * Steps a small physics world frame by frame and checks trigger callbacks, body motion, layer
 * filtering and line casts. The fixture sets up the layers and the table of colliding pairs before
 * a test body runs, and its helpers build objects from a body and a collider. Recorder components
 * turn callbacks into text lines in one list shared through g_events, so a test can compare the
 * exact order across several objects. Tests usually clear that list between phases, so that each
 * comparison covers only the steps since then.
 */
#include "support/HostFixture.h"

#include "host/physics/BoxCollider2D.h"
#include "host/physics/CircleCollider2D.h"
#include "host/physics/Physics.h"
#include "host/physics/PhysicsWorld.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace host;

namespace {

// Points at the running fixture's list and is null outside a test; a Recorder that finds it null
// still counts but writes no line.
std::vector<std::string> *g_events = nullptr;

// Writes "<object>:<enter|stay|exit>:<other object>" for every trigger callback it hears.
class Recorder : public Component {
public:
    void OnTriggerEnter(Collider2D &other) override { Note("enter", other); }
    void OnTriggerStay(Collider2D &other) override { Note("stay", other); }
    void OnTriggerExit(Collider2D &other) override { Note("exit", other); }
    int enters = 0, exits = 0;

private:
    // The line begins with the name of the object that holds the Recorder, which need not be the
    // one with the collider: a parent body reports under its own name. The text is wrapped in
    // std::string because comparing char pointers would compare addresses. Stays are logged but
    // not counted.
    void Note(const char *what, Collider2D &other) {
        if (std::string(what) == "enter")
            enters++;
        if (std::string(what) == "exit")
            exits++;
        if (g_events)
            g_events->push_back(GetObject()->Name() + ":" + what + ":" + other.GetObject()->Name());
    }
};

class PhysicsTest : public nurotest::HostTest {
protected:
    PhysicsTest() {
        // Position matters as well as spelling: the template test gives its layer as the number 4,
        // which is "enimy_bullet" counted from 0. The spelling must match the names used in the
        // table and the tests.
        Physics::SetLayers({"Default", "hero_hitbox", "enimy_hitbox", "hero_bullet", "enimy_bullet", "wall", "event"});
        // Pairs left out do not meet, not even a layer with itself, so "Default" has to be listed
        // against "Default" for the tests that name no layer. One direction is enough for each
        // pair.
        Physics::SetCollisionTable({{"hero_hitbox", "enimy_bullet"},
                                    {"enimy_hitbox", "hero_bullet"},
                                    {"hero_hitbox", "wall"},
                                    {"enimy_hitbox", "wall"},
                                    {"hero_hitbox", "event"},
                                    {"hero_bullet", "wall"},
                                    {"Default", "Default"}});
        g_events = &events;
    }
    // The list dies right after this body, so the pointer is cleared first; a callback raised
    // during later teardown would otherwise write into a destroyed vector.
    ~PhysicsTest() override { g_events = nullptr; }

    // One frame of exactly one fixed step.
    void Fixed(int n = 1) { StepFrames(n, 0.02); }

    // Makes a body without a shape; the caller adds a collider. The layer must be one of the
    // fixture's names, since an unknown one gives -1.
    Object *Body(const std::string &name, Vec2 at, BodyType type, const std::string &layer = "Default") {
        Object *o = Object::Create(name);
        o->GetTransform().SetPosition(at);
        o->SetLayer(Physics::NameToLayer(layer));
        o->AddComponent<Rigidbody2D>()->SetBodyType(type);
        return o;
    }
    CircleCollider2D *Circle(Object *o, float r, bool trigger) {
        auto *c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(r);
        c->SetTrigger(trigger);
        return c;
    }
    // A solid box with no Rigidbody2D. The size is the full extent, so a wall at x = 2 with width
    // 1 has its faces at 1.5 and 2.5.
    BoxCollider2D *Wall(const std::string &name, Vec2 at, Vec2 size) {
        Object *o = Object::Create(name);
        o->GetTransform().SetPosition(at);
        o->SetLayer(Physics::NameToLayer("wall"));
        auto *b = o->AddComponent<BoxCollider2D>();
        b->SetSize(size);
        return b;
    }

    std::vector<std::string> events;
};

TEST_F(PhysicsTest, LayerMatrixDecidesWhichTriggersMeet) {
    struct Case {
        const char *bullet;
        const char *target;
        bool meets;
    } cases[] = {
        {"enimy_bullet", "hero_hitbox", true},  {"hero_bullet", "enimy_hitbox", true},
        {"hero_bullet", "hero_hitbox", false},  {"enimy_bullet", "enimy_hitbox", false},
        {"hero_bullet", "enimy_bullet", false}, {"hero_bullet", "wall", true},
        {"enimy_bullet", "event", false},       {"hero_bullet", "hero_bullet", false},
    };
    // The centres are 0.2 apart and the radii add up to 0.6, so the shapes overlap in each case
    // and the layers alone decide the result.
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.bullet) + " vs " + k.target);
        Object *target = Body("target", {0, 0}, BodyType::Dynamic, k.target);
        Circle(target, 0.5f, true);
        auto *rec = target->AddComponent<Recorder>();
        Object *bullet = Body("bullet", {0.2f, 0}, BodyType::Kinematic, k.bullet);
        Circle(bullet, 0.1f, true);
        Fixed();
        EXPECT_EQ(rec->enters, k.meets ? 1 : 0);
        // The table lookup must agree with what the step just did.
        EXPECT_EQ(Physics::GetCollision(Physics::NameToLayer(k.bullet), Physics::NameToLayer(k.target)), k.meets);
        // Both objects go at once, because leftovers at the same spot could meet the next case's
        // pair.
        Object::DestroyImmediate(target);
        Object::DestroyImmediate(bullet);
    }
    // The table is symmetric and an unknown name is an error, not a layer.
    EXPECT_TRUE(Physics::GetCollision(Physics::NameToLayer("wall"), Physics::NameToLayer("hero_bullet")));
    EXPECT_EQ(Physics::NameToLayer("no_such_layer"), -1);
    EXPECT_TRUE(log.HasError("no_such_layer"));
}

TEST_F(PhysicsTest, EnterStayExitReachBothObjectsInOrder) {
    Object *hero = Body("hero", {0, 0}, BodyType::Dynamic, "hero_hitbox");
    // This collider is made before the bullet's, which is what puts the hero first in each group
    // of events below.
    Circle(hero, 0.5f, true);
    hero->AddComponent<Recorder>();
    // The bullet's collider sits on a child; its body and its root hear the callbacks too.
    Object *bullet = Body("bullet", {-1.0f, 0}, BodyType::Kinematic, "enimy_bullet");
    Object *shape = Object::Create("shape", bullet);
    shape->SetLayer(Physics::NameToLayer("enimy_bullet"));
    Circle(shape, 0.1f, true);
    // With recorders on both parent and child, the lists show that the shape's own object hears a
    // contact before the body above it.
    bullet->AddComponent<Recorder>();
    shape->AddComponent<Recorder>();
    bullet->GetComponent<Rigidbody2D>()->SetVelocity({10, 0}); // 0.2 a step

    Fixed(); // at -0.8: apart
    EXPECT_TRUE(events.empty());
    Fixed(); // -0.6: touching? 0.6 > 0.5 + 0.1 exactly apart
    EXPECT_TRUE(events.empty());
    Fixed(); // -0.4: inside
    // The older collider of a pair hears it first.
    EXPECT_EQ(events, (std::vector<std::string>{"hero:enter:shape", "shape:enter:hero", "bullet:enter:hero"}));
    events.clear();
    Fixed();
    EXPECT_EQ(events, (std::vector<std::string>{"hero:stay:shape", "shape:stay:hero", "bullet:stay:hero"}));
    events.clear();
    Fixed(6); // to 0.8: out on the far side
    // Steps that are still inside add stay lines before the exit, so only the last three lines are
    // compared. The check on the size keeps end() - 3 from pointing before the start of the list.
    ASSERT_GE(events.size(), 3u);
    std::vector<std::string> last(events.end() - 3, events.end());
    EXPECT_EQ(last, (std::vector<std::string>{"hero:exit:shape", "shape:exit:hero", "bullet:exit:hero"}));
    events.clear();
    Fixed(2);
    EXPECT_TRUE(events.empty());
    // Twelve steps of 0.2 from -1 end at 1.4.
    EXPECT_NEAR(bullet->GetTransform().Position().x, 1.4f, 1e-4f);
}

TEST_F(PhysicsTest, ExitComesBeforeEnterInOneStep) {
    Object *a = Body("a", {0, 0}, BodyType::Static, "Default");
    Circle(a, 0.3f, true);
    Object *b = Body("b", {2, 0}, BodyType::Static, "Default");
    Circle(b, 0.3f, true);
    Object *mover = Body("m", {0, 0}, BodyType::Kinematic, "Default");
    Circle(mover, 0.1f, true);
    mover->AddComponent<Recorder>();
    Fixed();
    // Only the mover has a Recorder, so the lists hold its side of each contact and nothing from a
    // or b.
    EXPECT_EQ(events, (std::vector<std::string>{"m:enter:a"}));
    events.clear();
    // The jump leaves a and reaches b within the same step, as the two are 2 apart and no radius
    // here exceeds 0.3. Both events therefore fall into one step and their order can be checked.
    mover->GetTransform().SetPosition({2, 0, 0});
    Fixed();
    EXPECT_EQ(events, (std::vector<std::string>{"m:exit:a", "m:enter:b"}));
}

TEST_F(PhysicsTest, DestroyedTriggerRaisesExitOnceOnTheOtherSide) {
    Object *hero = Body("hero", {0, 0}, BodyType::Dynamic, "hero_hitbox");
    Circle(hero, 0.5f, true);
    auto *rec = hero->AddComponent<Recorder>();
    Object *bullet = Body("bullet", {0.1f, 0}, BodyType::Kinematic, "enimy_bullet");
    Circle(bullet, 0.1f, true);
    auto *brec = bullet->AddComponent<Recorder>();
    // The first step raises the enter, and the second shows that a lasting contact raises no
    // second one.
    Fixed(2);
    ASSERT_EQ(rec->enters, 1);
    EXPECT_EQ(brec->exits, 0);
    Object::Destroy(bullet); // at the end of this frame
    Fixed();
    EXPECT_EQ(rec->exits, 1);
    // The hero normally hears first, so an exit heard by the bullet would be the last line
    // instead. After the destroy, brec is not read again, because its object is gone.
    EXPECT_EQ(events.back(), "hero:exit:bullet");
    events.clear();
    Fixed(3);
    EXPECT_TRUE(events.empty());
    // The pair must leave the world's records too, not just stop raising events.
    EXPECT_EQ(PhysicsWorld::For(&World())->TouchingCount(), 0u);

    // Switching a collider off ends its contacts too, heard on both sides while both are live.
    Object *b2 = Body("b2", {0.1f, 0}, BodyType::Kinematic, "enimy_bullet");
    auto *c2 = Circle(b2, 0.1f, true);
    b2->AddComponent<Recorder>();
    Fixed();
    events.clear();
    // No step follows: outside a step, switching off raises the exits during the call itself.
    c2->SetEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"hero:exit:b2", "b2:exit:hero"}));
}

TEST_F(PhysicsTest, ChangesInsideCallbacksWaitForTheEndOfTheStep) {
    // On its first touch the target switches its own collider off and spawns a new collider.
    class Spawner : public Component {
    public:
        // Does four things that alter the world while contacts are being reported: it disables a
        // collider, creates an object, adds a collider and changes the other body's type. None of
        // them may upset the running step.
        void OnTriggerEnter(Collider2D &other) override {
            spawned++;
            GetObject()->GetComponent<CircleCollider2D>()->SetEnabled(false);
            Object *o = Object::Create("spawned");
            o->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
            o->AddComponent<CircleCollider2D>()->SetTrigger(true);
            other.GetObject()->GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Dynamic);
        }
        int spawned = 0;
    };
    Object *t = Body("t", {0, 0}, BodyType::Static);
    Circle(t, 0.5f, true);
    auto *sp = t->AddComponent<Spawner>();
    Object *m = Body("m", {0, 0}, BodyType::Kinematic);
    Circle(m, 0.5f, true);
    Fixed(3);
    // Three steps give one enter, since the target's collider is off after the first touch.
    EXPECT_EQ(sp->spawned, 1);
    EXPECT_EQ(m->GetComponent<Rigidbody2D>()->GetBodyType(), BodyType::Dynamic);
    // The two left are the mover's collider and the spawned one; the disabled collider no longer
    // counts.
    EXPECT_EQ(PhysicsWorld::For(&World())->ColliderCount(), 2u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PhysicsTest, ForcesAddUpForOneStepThenClear) {
    Object *o = Body("o", {0, 0}, BodyType::Dynamic);
    Circle(o, 0.2f, false);
    auto *rb = o->GetComponent<Rigidbody2D>();
    rb->SetMass(2);
    rb->AddForce({10, 0});
    rb->AddForce({10, 4});
    // Forces are summed until the next step: 10 + 10 and 0 + 4.
    EXPECT_EQ(rb->PendingForce(), Vec2(20, 4));
    Fixed();
    // v = F / m * dt
    EXPECT_NEAR(rb->Velocity().x, 20.0f / 2 * 0.02f, 1e-5f);
    EXPECT_NEAR(rb->Velocity().y, 4.0f / 2 * 0.02f, 1e-5f);
    EXPECT_EQ(rb->PendingForce(), Vec2(0, 0));
    Fixed();
    // The speed is still 0.2. Had the force not been cleared, a second step would have made it
    // 0.4.
    EXPECT_NEAR(rb->Velocity().x, 0.2f, 1e-5f);
    EXPECT_GT(o->GetTransform().Position().x, 0.0f);
    // Damping slows a coasting body.
    rb->SetLinearDamping(5);
    // Ten steps are 0.2 s, and damping of 5 over that time leaves about exp(-1) of the speed: 0.2
    // falls to roughly 0.07, below the limit of 0.1.
    Fixed(10);
    EXPECT_LT(rb->Velocity().x, 0.1f);
}

TEST_F(PhysicsTest, BodySwitchedToKinematicIgnoresForcesAndKeepsItsVelocity) {
    Object *o = Body("o", {0, 0}, BodyType::Dynamic);
    Circle(o, 0.2f, false);
    auto *rb = o->GetComponent<Rigidbody2D>();
    rb->SetVelocity({1, 0});
    Fixed();
    rb->SetBodyType(BodyType::Kinematic);
    rb->AddForce({1000, 0});
    Fixed(5);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-5f);
    // One step as a dynamic body and five as a kinematic one, at speed 1: 6 * 0.02 = 0.12.
    EXPECT_NEAR(o->GetTransform().Position().x, 0.12f, 1e-4f);
    // A kinematic body pushes a dynamic one and is not pushed back.
    Object *d = Body("d", {0.6f, 0}, BodyType::Dynamic);
    Circle(d, 0.2f, false);
    // In these 0.6 s the kinematic body moves on from 0.12 to 0.72, past the place where d
    // started, so d must have been pushed along.
    Fixed(30);
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-5f);
    // The radii add up to 0.4; asking for 0.35 leaves room for the small overlap the solver
    // tolerates.
    EXPECT_GT(d->GetTransform().Position().x, o->GetTransform().Position().x + 0.35f);
    // And back to dynamic: forces work again.
    rb->SetBodyType(BodyType::Dynamic);
    // Clearing the old velocity makes the upward speed below come from the new force alone.
    rb->SetVelocity({0, 0});
    rb->AddForce({0, 50});
    Fixed();
    EXPECT_GT(rb->Velocity().y, 0.5f);
}

TEST_F(PhysicsTest, WallsStopMovingBodies) {
    Wall("wall", {2, 0}, {1, 4});
    Object *hero = Body("hero", {0, 0}, BodyType::Dynamic, "hero_hitbox");
    Circle(hero, 0.3f, false);
    hero->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    // One second at speed 5 would reach x = 5. The wall's face is at 1.5, so a circle of radius
    // 0.3 has to stop near 1.2. The lower bound shows that it got there and was not thrown back.
    Fixed(50);
    float x = hero->GetTransform().Position().x;
    EXPECT_LT(x, 1.5f - 0.3f + 0.02f);
    EXPECT_GT(x, 1.0f);
    // A layer the matrix keeps apart passes straight through.
    Object *ghost = Body("ghost", {0, 2.5f}, BodyType::Dynamic, "hero_bullet");
    Circle(ghost, 0.3f, false);
    // Wall() puts the box on "wall", which "hero_bullet" does collide with, so the layer is
    // changed before any step runs. The ghost's height of 2.5 also keeps it clear of the first
    // wall, whose top is at y = 2.
    Wall("wall2", {2, 2.5f}, {1, 1})->GetObject()->SetLayer(Physics::NameToLayer("event"));
    ghost->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Fixed(50);
    EXPECT_GT(ghost->GetTransform().Position().x, 4.0f);
}

TEST_F(PhysicsTest, KinematicBodyUnderMovingParentFollows) {
    Object *zone = Body("zone", {5, 0}, BodyType::Static, "Default");
    Circle(zone, 0.5f, true);
    zone->AddComponent<Recorder>();
    Object *parent = Object::Create("parent");
    Object *child = Body("child", {0, 0}, BodyType::Kinematic, "Default");
    child->SetParent(parent);
    Circle(child, 0.2f, false); // solid, so it lives in Box2D
    Fixed();
    EXPECT_TRUE(events.empty());
    // Only the parent moves. The child has no velocity and its local position is unchanged, so the
    // physics side has to pick up the new world position from the hierarchy.
    parent->GetTransform().SetPosition({5, 0, 0});
    Fixed();
    EXPECT_EQ(events, (std::vector<std::string>{"zone:enter:child"}));
    EXPECT_NEAR(child->GetTransform().Position().x, 5.0f, 1e-5f);
    // Box2D agrees: a dynamic body dropped onto it is pushed out.
    Object *d = Body("d", {5.1f, 0}, BodyType::Dynamic);
    Circle(d, 0.2f, false);
    Fixed(20);
    // The dropped body starts 0.1 from the child's centre, well inside the combined radius of 0.4,
    // and is pushed out to nearly that distance.
    EXPECT_GT(Vec2::Distance(d->GetTransform().Position().XY(), {5, 0}), 0.35f);
}

TEST_F(PhysicsTest, LightBulletUnderATurnedParentMovesInWorldSpace) {
    Object *room = Object::Create("room");
    room->GetTransform().SetLocalRotation(90);
    room->GetTransform().SetLocalScale({2, 2, 1});
    Object *bullet = Body("bullet", {0, 0}, BodyType::Kinematic);
    // With false the bullet takes on the room's rotation and scale instead of keeping its world
    // pose; the numbers below depend on that.
    bullet->SetParent(room, false);
    bullet->GetTransform().SetLocalPosition({0.5f, 0, 0}); // world (0, 1)
    Object *shape = Object::Create("shape", bullet);
    auto *c = Circle(shape, 0.1f, true);
    c->SetOffset({0.25f, 0}); // world (0, 0.5) further along, radius 0.2 after scale
    // The velocity is in world axes: 5 * 0.02 moves the bullet from y = 1 to 1.1. Turned with the
    // room, it would run along x instead.
    bullet->GetComponent<Rigidbody2D>()->SetVelocity({0, 5});
    Fixed();
    Vec3 p = bullet->GetTransform().Position();
    EXPECT_NEAR(p.x, 0.0f, 1e-5f);
    EXPECT_NEAR(p.y, 1.1f, 1e-5f);
    EXPECT_NEAR(c->Center().x, 0.0f, 1e-5f);
    EXPECT_NEAR(c->Center().y, 1.6f, 1e-5f);
    // Radius 0.1 doubled by the parent's scale gives a diameter of 0.4.
    EXPECT_NEAR(c->Bounds().width, 0.4f, 1e-5f);
}

TEST_F(PhysicsTest, Linecasts) {
    Wall("near", {2, 0}, {1, 2});
    Wall("far", {5, 0}, {1, 2});
    // The trigger shares the walls' layer, so only the triggers flag of a cast decides whether it
    // is found.
    Object *trig = Body("trig", {1, 0}, BodyType::Static, "wall");
    Circle(trig, 0.2f, true);
    uint32_t wall = Physics::GetMask({"wall"});
    struct Case {
        const char *what;
        Vec2 a, b;
        uint32_t mask;
        bool triggers;
        // Null means that the cast must hit nothing.
        const char *hit;
        // The share of the way from a to b. The near wall's face at 1.5 on a line of length 10
        // gives 0.15, the trigger's edge at 0.8 gives 0.08, and from the other end the far wall's
        // face at 5.5 gives 0.45. A start inside a shape gives 0.
        float fraction;
    } cases[] = {
        {"nearest wall first", {0, 0}, {10, 0}, wall, false, "near", 0.15f},
        {"the trigger when asked", {0, 0}, {10, 0}, wall, true, "trig", 0.08f},
        {"reversed", {10, 0}, {0, 0}, wall, false, "far", 0.45f},
        {"short of the wall", {0, 0}, {1.4f, 0}, wall, false, nullptr, 0},
        {"mask without walls", {0, 0}, {10, 0}, Physics::GetMask({"hero_hitbox"}), true, nullptr, 0},
        {"start inside", {2, 0}, {3.5f, 0}, wall, false, "near", 0},
        {"passing above", {0, 1.5f}, {10, 1.5f}, wall, true, nullptr, 0},
    };
    // No step has run, so casts must see colliders as soon as they are created.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        RaycastHit2D hit = Physics::Linecast(k.a, k.b, k.mask, k.triggers);
        if (!k.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        // A miss ends the test here, before the collider pointer is used.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->GetObject()->Name(), k.hit);
        EXPECT_NEAR(hit.fraction, k.fraction, 1e-4f);
    }
    RaycastHit2D h = Physics::Linecast({0, 0}, {10, 0}, wall, false);
    EXPECT_NEAR(h.point.x, 1.5f, 1e-4f);
    // The normal points back towards the start of the line.
    EXPECT_NEAR(h.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(h.distance, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, ShapesChangeAtRunTimeAndTemplatesNameTheComponents) {
    auto node = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
        "name": "bullet", "layer": 4,
        "components": [ { "type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3 } ],
        "children": [ { "name": "collision", "layer": 4,
                        "components": [ { "type": "CircleCollider2D", "radius": 0.1, "isTrigger": true,
                                          "offset": [0.5, 0] } ] } ] })"));
    Object *bullet = Templates::InstantiateJson(node, nullptr);
    auto *circle = bullet->Find("collision")->GetComponent<CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->IsTrigger());
    // The collider sits on a child and belongs to the body of the object above it.
    EXPECT_EQ(circle->AttachedRigidbody(), bullet->GetComponent<Rigidbody2D>());
    EXPECT_EQ(bullet->GetComponent<Rigidbody2D>()->GetBodyType(), BodyType::Kinematic);

    Object *hero = Body("hero", {0, 0}, BodyType::Dynamic, "hero_hitbox");
    Circle(hero, 0.2f, true);
    hero->AddComponent<Recorder>();
    Fixed();
    EXPECT_TRUE(events.empty()); // the offset keeps it 0.5 away
    // The centres are 0.5 apart. Radii of 0.1 and 0.2 fall short of that, while 0.4 and 0.2 reach
    // across it, so the next step has to use the new radius.
    circle->SetRadius(0.4f);
    Fixed();
    EXPECT_EQ(events, (std::vector<std::string>{"hero:enter:collision"}));
    // Here x is the left edge: the offset 0.5 less the radius 0.4.
    EXPECT_NEAR(circle->Bounds().x, 0.1f, 1e-5f);
    circle->SetOffset({0, 0});
    circle->SetEnabled(false);
    Fixed();
    EXPECT_EQ(events.back(), "hero:exit:collision");
    events.clear();
    circle->SetEnabled(true);
    Fixed();
    // Switching the collider back on starts a new contact, so it raises an enter and not a stay.
    EXPECT_EQ(events, (std::vector<std::string>{"hero:enter:collision"}));
}

} // namespace

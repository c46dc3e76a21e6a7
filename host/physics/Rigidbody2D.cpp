/*
 * Holds the settings and motion state of a 2D body and mirrors them into a Box2D body whenever one
 * exists. Enabling registers the component with its world's PhysicsWorld and disabling takes it
 * out. Type and mass changes are handed on through MarkDirty, while velocity and damping are
 * written straight into the live body. Load goes through the same setters, so stored data meets
 * the same checks as calls from code.
 */
#include "host/physics/Rigidbody2D.h"

#include "host/log/Log.h"
#include "host/physics/PhysicsWorld.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

namespace host {

// PhysicsWorld lists bodies by raw pointer, so one destroyed while still registered has to take
// itself out.
Rigidbody2D::~Rigidbody2D() {
    if (world_)
        world_->Remove(this);
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld *w = PhysicsWorld::For(GetWorld()))
        w->Add(this);
}

void Rigidbody2D::OnDisable() {
    if (world_)
        world_->Remove(this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    if (type_ == type)
        return;
    type_ = type;
    // SetVelocity refuses static bodies, so the stored velocity stays zero until the type changes
    // again.
    if (type == BodyType::Static)
        velocity_ = {};
    if (world_)
        world_->MarkDirty(this);
}

// While a Box2D body exists its own velocity is the answer, since contacts and damping change it
// without touching velocity_.
Vec2 Rigidbody2D::Velocity() const {
    if (body_) {
        b2Vec2 v = body_->GetLinearVelocity();
        return {v.x, v.y};
    }
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (type_ == BodyType::Static)
        return;
    velocity_ = v;
    if (body_) {
        body_->SetLinearVelocity({v.x, v.y});
        if (v.x != 0 || v.y != 0)
            body_->SetAwake(true);
    }
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (type_ != BodyType::Dynamic)
        return;
    if (mode == ForceMode::Force) {
        force_ += force;
        return;
    }
    // Starting from Velocity() keeps what contacts have done so far: at velocity (1, 0) and mass
    // 2, an impulse of (6, 0) gives (4, 0).
    SetVelocity(Velocity() + force / (mass_ > 0 ? mass_ : 1.0f));
}

void Rigidbody2D::SetMass(float mass) {
    // The negated test also turns away NaN, which a plain mass <= 0 would let through.
    if (!(mass > 0)) {
        Log::Error("Rigidbody2D " + (GetObject() ? GetObject()->Path() : std::string()) +
                   ": mass must be above 0, keeping " + std::to_string(mass_));
        return;
    }
    mass_ = mass;
    if (world_)
        world_->MarkDirty(this);
}

void Rigidbody2D::SetLinearDamping(float damping) {
    damping_ = damping < 0 ? 0 : damping;
    if (body_)
        body_->SetLinearDamping(damping_);
}

Vec2 Rigidbody2D::Position() const {
    return GetTransform().Position().XY();
}

void Rigidbody2D::SetPosition(Vec2 p) {
    Vec3 cur = GetTransform().Position();
    GetTransform().SetPosition({p.x, p.y, cur.z});
}

void Rigidbody2D::Load(const nlohmann::json &props) {
    // The type is read before the velocity because SetVelocity ignores static bodies and a change
    // to static clears it.
    if (auto it = props.find("bodyType"); it != props.end()) {
        if (it->is_string()) {
            std::string t = it->get<std::string>();
            if (t == "Dynamic")
                SetBodyType(BodyType::Dynamic);
            else if (t == "Kinematic")
                SetBodyType(BodyType::Kinematic);
            else if (t == "Static")
                SetBodyType(BodyType::Static);
            else
                Log::Error("Rigidbody2D: unknown bodyType \"" + t + "\"");
        } else if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() <= 2) {
            // Numbers follow the order of the enum: 0 is Dynamic, 1 Kinematic, 2 Static.
            // Reordering BodyType would change what stored data means.
            SetBodyType(BodyType(it->get<int>()));
        }
    }
    if (auto it = props.find("mass"); it != props.end() && it->is_number())
        SetMass(it->get<float>());
    if (auto it = props.find("linearDamping"); it != props.end() && it->is_number())
        SetLinearDamping(it->get<float>());
    if (auto it = props.find("velocity");
        it != props.end() && it->is_array() && it->size() >= 2 && (*it)[0].is_number() && (*it)[1].is_number())
        SetVelocity({(*it)[0].get<float>(), (*it)[1].get<float>()});
}

NURO_COMPONENT(Rigidbody2D);

} // namespace host

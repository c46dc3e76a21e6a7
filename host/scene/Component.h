#pragma once
#include "host/scene/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace host {

class Object;
class Transform;
class Collider2D;
class Routine;
class World;

// A behaviour attached to an Object. The world calls the callbacks in a game host's order:
// Awake once when the object is first active; OnEnable/OnDisable as the component and its object
// switch on and off; Start before the first Update or FixedUpdate; OnDestroy once, after OnDisable.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;
    ~Component() override;

    Object *GetObject() const { return object_; }
    Transform &GetTransform() const;
    World *GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return destroying_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider2D & /*other*/) {}
    virtual void OnTriggerStay(Collider2D & /*other*/) {}
    virtual void OnTriggerExit(Collider2D & /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Template properties (the component's JSON entry, "type" included), given after the whole template
    // tree is built and before Awake, so paths to children resolve.
    virtual void Load(const nlohmann::json & /*props*/) {}
    // The name templates and the factory know this component by (the class name without namespace).
    virtual std::string TypeName() const;

    // Routines run on this component and stop when it is disabled or destroyed. Answers an id for StopRoutine
    // (0 when the routine finished at once).
    uint64_t StartRoutine(Routine routine);
    void StopRoutine(uint64_t id);
    void StopAllRoutines();

    // Delayed and repeating calls on scaled time, found again by key. They keep running while the component is
    // disabled and end with it.
    void Invoke(const std::string &key, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string &key, float delay, float rate, std::function<void()> fn);
    void CancelInvoke(const std::string &key);
    void CancelInvoke();
    bool IsInvoking(const std::string &key) const;

private:
    friend class Object;
    friend class World;
    Object *object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyCalled_ = false;
    bool destroying_ = false;
    size_t worldIndex_ = SIZE_MAX;
};

} // namespace host

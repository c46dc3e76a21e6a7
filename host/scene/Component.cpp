/*
 * Implements what a component does for itself: switching on and off, naming its class, and passing
 * routines and delayed calls on to its world. The world is reached through the owning object, so a
 * component without an object has none, and these calls then do nothing or answer 0 or false.
 */
#include "host/scene/Component.h"

#include "host/scene/Object.h"
#include "host/scene/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace host {

// The world is found through object_, so the owning object must still exist here; Object's
// destructor clears its components while it is whole.
Component::~Component() {
    if (World *w = GetWorld())
        w->UnregisterComponent(this);
}

Transform &Component::GetTransform() const {
    return object_->GetTransform();
}
World *Component::GetWorld() const {
    return object_ ? object_->GetWorld() : nullptr;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // On an inactive object only the flag changes; the callbacks wait until the object becomes
    // active.
    enabled_ = enabled;
    if (!object_ || !object_->ActiveInHierarchy())
        return;
    if (enabled && !enableCalled_ && !destroying_) {
        // Set before the callback, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        enableCalled_ = true;
        World::Guard("OnEnable", [this] { OnEnable(); });
        if (!started_ && GetWorld())
            GetWorld()->pendingStarts_.push_back(this);
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        if (World *w = GetWorld())
            w->StopRoutines(this);
        World::Guard("OnDisable", [this] { OnDisable(); });
    }
}

std::string Component::TypeName() const {
    // typeid on *this gives the most derived class, so subclasses need no override: a host::Image
    // demangles to "host::Image" and is cut to "Image".
    const char *mangled = typeid(*this).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, so it is released with free; freeing null
    // after a failure is harmless.
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

uint64_t Component::StartRoutine(Routine routine) {
    World *w = GetWorld();
    return w ? w->StartRoutine(std::move(routine), this) : 0;
}

void Component::StopRoutine(uint64_t id) {
    if (World *w = GetWorld())
        w->StopRoutine(id);
}

void Component::StopAllRoutines() {
    if (World *w = GetWorld())
        w->StopRoutines(this);
}

void Component::Invoke(const std::string &key, float delay, std::function<void()> fn) {
    if (World *w = GetWorld())
        w->AddInvoke(this, key, delay, -1, std::move(fn));
}

void Component::InvokeRepeating(const std::string &key, float delay, float rate, std::function<void()> fn) {
    if (World *w = GetWorld())
        w->AddInvoke(this, key, delay, rate, std::move(fn));
}

void Component::CancelInvoke(const std::string &key) {
    if (World *w = GetWorld())
        w->CancelInvokes(this, &key);
}

void Component::CancelInvoke() {
    if (World *w = GetWorld())
        w->CancelInvokes(this, nullptr);
}

bool Component::IsInvoking(const std::string &key) const {
    World *w = GetWorld();
    return w && w->HasInvoke(this, key);
}

} // namespace host

/*
 * Owns the running tweens of the current world and advances them once per LateUpdate. Instance
 * creates the runner on first need, on an object that outlives scene loads, and hooks Tick into
 * the world. Ended tweens are only marked while Tick walks the list and are freed after the walk,
 * so a callback may kill any tween, its own included.
 */
#include "host/tween/TweenRunner.h"

#include "host/loop/Time.h"
#include "host/scene/Object.h"
#include "host/scene/World.h"

#include <algorithm>

namespace host {
namespace {
Ref<TweenRunner> g_runner;
}

TweenRunner *TweenRunner::Existing() {
    TweenRunner *r = g_runner.Get();
    // A runner left from another world or already being destroyed counts as absent, so Instance
    // makes a new one.
    if (r && r->GetWorld() == World::Current() && !r->IsDestroying())
        return r;
    return nullptr;
}

TweenRunner *TweenRunner::Instance() {
    if (auto *r = Existing())
        return r;
    World *world = World::Current();
    if (!world)
        return nullptr;
    Object *holder = Object::Create("[Tweens]");
    holder->DontDestroyOnLoad();
    auto *runner = holder->AddComponent<TweenRunner>();
    Ref<TweenRunner> ref(runner);
    // The hook holds a Ref, so a call after the runner is gone does nothing.
    runner->hook_ = world->AddHook(Phase::LateUpdate, [ref] {
        if (auto *r = ref.Get())
            r->Tick();
    });
    g_runner = runner;
    return runner;
}

TweenHandle &TweenRunner::Add(std::unique_ptr<TweenHandle> tween) {
    // Tweens made while the list is being walked (from a callback) join after this frame's pass.
    auto &list = ticking_ ? added_ : tweens_;
    list.push_back(std::move(tween));
    // The list holds pointers, so the reference survives the list's growth and lasts until the
    // tween is erased.
    return *list.back();
}

void TweenRunner::Tick() {
    float scaled = Time::DeltaTime();
    float real = Time::UnscaledDeltaTime();
    ticking_ = true;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenHandle *t = tweens_[i].get();
        // Guarded one by one, so each tween has its own guard around its setter and callbacks.
        World::Guard("tween", [&] { t->Advance(scaled, real); });
    }
    ticking_ = false;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto &t) { return !t->IsActive(); }),
                  tweens_.end());
    // Joining after the erase, these get their first Advance in the next frame.
    for (auto &t : added_)
        tweens_.push_back(std::move(t));
    added_.clear();
}

std::vector<TweenHandle *> TweenRunner::Live() {
    std::vector<TweenHandle *> out;
    // Both lists are searched, so a tween made in a callback can be found or killed in the same
    // frame.
    for (auto *list : {&tweens_, &added_})
        for (auto &t : *list)
            if (t->IsActive())
                out.push_back(t.get());
    return out;
}

TweenHandle *TweenRunner::Find(uint64_t id) {
    for (auto *t : Live())
        if (t->Id() == id)
            return t;
    return nullptr;
}

size_t TweenRunner::Count() const {
    size_t n = 0;
    for (auto *list : {&tweens_, &added_})
        for (auto &t : *list)
            if (t->IsActive())
                ++n;
    return n;
}

void TweenRunner::OnDestroy() {
    if (hook_ && GetWorld())
        GetWorld()->RemoveHook(hook_);
    // Cleared so that a second call does not remove the hook again.
    hook_ = 0;
}

} // namespace host

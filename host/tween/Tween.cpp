/*
 * Creates tweens and finds, ends or counts the running ones. Each factory wraps its target in a
 * getter and a setter on Vec3 and passes them through Make to the TweenRunner, which owns the
 * handle and advances it. Starting a tween may create the runner, while the kill and query
 * functions use Existing and so never create one. Since a new handle has not begun yet, options
 * chained right after the factory still take effect.
 */
#include "host/tween/Tween.h"

#include "host/log/Log.h"
#include "host/scene/Object.h"
#include "host/tween/TweenRunner.h"

namespace host {
namespace {
// Starts at 1 because Orphan uses 0, so looking up an orphan's id finds nothing.
uint64_t g_nextId = 1;

// What a tween made without a world or target drives: nothing, but the caller can still chain on it.
TweenHandle &Orphan() {
    static std::unique_ptr<TweenHandle> orphan;
    // Each call replaces the previous orphan, so a reference to it holds only until the next one
    // is made. It is killed at once, without completion, so callbacks chained on it don't run.
    orphan = std::make_unique<TweenHandle>(0, nullptr, 0, nullptr, nullptr, Vec3{});
    orphan->Kill(false);
    return *orphan;
}

TweenHandle &Make(Object *target, float seconds, TweenHandle::Getter get, TweenHandle::Setter set, Vec3 end,
                  bool relative = false, bool angular = false) {
    TweenRunner *runner = TweenRunner::Instance();
    if (!runner) {
        Log::Error("Tween: no world to run tweens in");
        return Orphan();
    }
    auto t = std::make_unique<TweenHandle>(g_nextId++, target, seconds, std::move(get), std::move(set), end);
    // Both flags must be set before the first Advance, where Begin works out the end value from
    // them.
    t->SetRelative(relative);
    t->SetAngular(angular);
    return runner->Add(std::move(t));
}

TweenHandle &OnObject(Object *target, float seconds, Vec3 end, bool relative, bool angular, Vec3 (*get)(Transform &),
                      void (*set)(Transform &, Vec3)) {
    if (!target) {
        Log::Error("Tween: no object to tween");
        return Orphan();
    }
    // The callbacks hold a Ref and test it on each use, because the object may be destroyed while
    // the tween is still running.
    Ref<Object> ref(target);
    return Make(
        target, seconds, [ref, get] { return ref ? get(ref->GetTransform()) : Vec3{}; },
        [ref, set](Vec3 v) {
            if (ref)
                set(ref->GetTransform(), v);
        },
        end, relative, angular);
}
} // namespace

TweenHandle &Tween::MoveTo(Object *target, Vec3 position, float seconds) {
    return OnObject(
        target, seconds, position, false, false, [](Transform &t) { return t.Position(); },
        [](Transform &t, Vec3 v) { t.SetPosition(v); });
}

TweenHandle &Tween::LocalMoveTo(Object *target, Vec3 localPosition, float seconds) {
    return OnObject(
        target, seconds, localPosition, false, false, [](Transform &t) { return t.LocalPosition(); },
        [](Transform &t, Vec3 v) { t.SetLocalPosition(v); });
}

TweenHandle &Tween::MoveBy(Object *target, Vec3 delta, float seconds) {
    // The delta is added to the position read when the tween begins, not when it is made: a start
    // of (1, 2, 0) and a delta of (0, 3, 0) end at (1, 5, 0).
    return OnObject(
        target, seconds, delta, true, false, [](Transform &t) { return t.Position(); },
        [](Transform &t, Vec3 v) { t.SetPosition(v); });
}

TweenHandle &Tween::LocalMoveBy(Object *target, Vec3 delta, float seconds) {
    return OnObject(
        target, seconds, delta, true, false, [](Transform &t) { return t.LocalPosition(); },
        [](Transform &t, Vec3 v) { t.SetLocalPosition(v); });
}

TweenHandle &Tween::RotateTo(Object *target, float degrees, float seconds) {
    // The angle travels in x, the one component the angular handling adjusts. From 10 to 350 the
    // difference of 340 becomes -20, so the last value set is -10, the same direction as 350.
    return OnObject(
        target, seconds, Vec3{degrees, 0, 0}, false, true,
        [](Transform &t) {
            return Vec3{t.Rotation(), 0, 0};
        },
        [](Transform &t, Vec3 v) { t.SetRotation(v.x); });
}

TweenHandle &Tween::LocalRotateTo(Object *target, float degrees, float seconds) {
    return OnObject(
        target, seconds, Vec3{degrees, 0, 0}, false, true,
        [](Transform &t) {
            return Vec3{t.LocalRotation(), 0, 0};
        },
        [](Transform &t, Vec3 v) { t.SetLocalRotation(v.x); });
}

TweenHandle &Tween::ScaleTo(Object *target, Vec3 localScale, float seconds) {
    return OnObject(
        target, seconds, localScale, false, false, [](Transform &t) { return t.LocalScale(); },
        [](Transform &t, Vec3 v) { t.SetLocalScale(v); });
}

TweenHandle &Tween::Value(float from, float to, float seconds, std::function<void(float)> setter, Object *target) {
    auto &t = Make(
        target, seconds, nullptr,
        [setter = std::move(setter)](Vec3 v) {
            if (setter)
                setter(v.x);
        },
        Vec3{to, 0, 0});
    // There is no getter, so without a fixed start the tween would begin at 0 instead of from.
    t.SetFixedStart(Vec3{from, 0, 0});
    return t;
}

int Tween::Kill(Object *target, bool complete) {
    TweenRunner *runner = TweenRunner::Existing();
    // A null target must stop here: value tweens without a target also answer null and would all
    // match.
    if (!runner || !target)
        return 0;
    int n = 0;
    // Live returns a separate list, so completion callbacks may start tweens during the loop;
    // those new ones are not killed by this call.
    for (auto *t : runner->Live())
        if (t->Target() == target) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

bool Tween::Kill(uint64_t id, bool complete) {
    TweenRunner *runner = TweenRunner::Existing();
    // Find sees unfinished tweens only, so an id whose tween has ended gives false.
    TweenHandle *t = runner ? runner->Find(id) : nullptr;
    if (!t)
        return false;
    t->Kill(complete);
    return true;
}

void Tween::KillAll(bool complete) {
    if (TweenRunner *runner = TweenRunner::Existing())
        for (auto *t : runner->Live())
            t->Kill(complete);
}

bool Tween::IsTweening(const Object *target) {
    TweenRunner *runner = TweenRunner::Existing();
    // As in Kill, null would otherwise match tweens that have no target.
    if (!runner || !target)
        return false;
    for (auto *t : runner->Live())
        if (t->Target() == target)
            return true;
    return false;
}

bool Tween::IsActive(uint64_t id) {
    TweenRunner *runner = TweenRunner::Existing();
    return runner && runner->Find(id) != nullptr;
}

size_t Tween::ActiveCount() {
    TweenRunner *runner = TweenRunner::Existing();
    return runner ? runner->Count() : 0;
}

} // namespace host

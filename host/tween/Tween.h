#pragma once
#include "host/scene/Math.h"
#include "host/tween/TweenHandle.h"

#include <cstdint>
#include <functional>

namespace host {

class Object;

// Tweens on objects and plain values, advanced after LateUpdate. Each factory starts the tween at once (its
// start value is read on its first frame) and answers the handle for chaining:
//     Tween::MoveTo(obj, {1, 2, 0}, 0.5f).SetEase(Ease::InOutCubic).SetUpdate(true).OnComplete([] { ... });
class Tween {
public:
    static TweenHandle &MoveTo(Object *target, Vec3 position, float seconds);
    static TweenHandle &LocalMoveTo(Object *target, Vec3 localPosition, float seconds);
    static TweenHandle &MoveBy(Object *target, Vec3 delta, float seconds);
    static TweenHandle &LocalMoveBy(Object *target, Vec3 delta, float seconds);
    // z rotation in degrees, the short way round.
    static TweenHandle &RotateTo(Object *target, float degrees, float seconds);
    static TweenHandle &LocalRotateTo(Object *target, float degrees, float seconds);
    static TweenHandle &ScaleTo(Object *target, Vec3 localScale, float seconds);
    // A float from one value to another, handed to the setter every frame; target (optional) lets Kill find it.
    static TweenHandle &Value(float from, float to, float seconds, std::function<void(float)> setter,
                              Object *target = nullptr);

    // Ends every tween on the object; with complete they jump to their end values and run their callbacks.
    // Answers how many were ended.
    static int Kill(Object *target, bool complete = false);
    static bool Kill(uint64_t id, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object *target);
    static bool IsActive(uint64_t id);
    static size_t ActiveCount();
};

} // namespace host

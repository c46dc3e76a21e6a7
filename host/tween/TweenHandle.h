#pragma once
#include "host/scene/Math.h"
#include "host/scene/Ref.h"
#include "host/tween/Easing.h"

#include <cstdint>
#include <functional>

namespace host {

class Object;

enum class LoopType {
    Restart, // each loop runs from the start value again
    Yoyo,    // every second loop runs back
};

// One running tween. The reference Tween's factories return is for chaining at once: the handle is freed when
// the tween ends, so keep its Id() rather than the reference.
class TweenHandle {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    TweenHandle &SetEase(Ease ease);
    // True runs on real time, so the tween goes on while the game is paused.
    TweenHandle &SetUpdate(bool ignoreTimeScale);
    TweenHandle &SetDelay(float seconds);
    // loops: how many times to run, -1 forever; completion comes after the last.
    TweenHandle &SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle &OnComplete(std::function<void()> fn);
    TweenHandle &OnUpdate(std::function<void()> fn);
    // The object Tween::Kill finds the tween by (value tweens have none unless given).
    TweenHandle &SetTarget(Object *target);

    // Stops the tween; with complete it jumps to the end value and runs the completion callback.
    void Kill(bool complete = false);
    bool IsActive() const { return !finished_; }
    uint64_t Id() const { return id_; }
    Object *Target() const { return target_.Get(); }
    float Duration() const { return duration_; }
    float Elapsed() const { return elapsed_; }

    // ---- used by Tween and the runner
    TweenHandle(uint64_t id, Object *target, float duration, Getter get, Setter set, Vec3 end);
    void SetRelative(bool relative) { relative_ = relative; }
    void SetAngular(bool angular) { angular_ = angular; }
    void SetFixedStart(Vec3 start) {
        start_ = start;
        fixedStart_ = true;
    }
    // Advances by the frame's time; false once the tween has ended (completed, killed or lost its target).
    bool Advance(float scaledDelta, float realDelta);
    bool IgnoresTimeScale() const { return ignoreTimeScale_; }

private:
    void Begin();
    void Apply(float progress);
    void Finish(bool runComplete);

    uint64_t id_;
    Ref<Object> target_;
    bool hadTarget_ = false;
    float duration_;
    Getter get_;
    Setter set_;
    Vec3 endArg_;
    Vec3 start_{};
    Vec3 end_{};
    bool fixedStart_ = false;
    bool relative_ = false;
    bool angular_ = false;
    bool begun_ = false;
    bool finished_ = false;
    Ease ease_ = Ease::OutQuad;
    bool ignoreTimeScale_ = false;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
};

} // namespace host

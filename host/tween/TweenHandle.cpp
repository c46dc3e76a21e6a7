#include "host/tween/TweenHandle.h"

#include "host/scene/Object.h"
#include "host/scene/World.h"

#include <cmath>

namespace host {

TweenHandle::TweenHandle(uint64_t id, Object *target, float duration, Getter get, Setter set, Vec3 end)
    : id_(id), target_(target), hadTarget_(target != nullptr), duration_(duration < 0 ? 0 : duration),
      get_(std::move(get)), set_(std::move(set)), endArg_(end) {}

TweenHandle &TweenHandle::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
TweenHandle &TweenHandle::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}
TweenHandle &TweenHandle::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}
TweenHandle &TweenHandle::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}
TweenHandle &TweenHandle::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}
TweenHandle &TweenHandle::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
TweenHandle &TweenHandle::SetTarget(Object *target) {
    target_ = target;
    hadTarget_ = target != nullptr;
    return *this;
}

// The start value is read when the tween actually starts (after its delay), so a tween queued behind another
// one on the same object starts from where that one left it.
void TweenHandle::Begin() {
    begun_ = true;
    if (!fixedStart_)
        start_ = get_ ? get_() : Vec3{};
    end_ = relative_ ? start_ + endArg_ : endArg_;
    if (angular_) {
        // Turn the short way round: 350 -> 10 goes up by 20, not down by 340.
        float delta = std::fmod(end_.x - start_.x, 360.0f);
        if (delta > 180)
            delta -= 360;
        if (delta < -180)
            delta += 360;
        end_.x = start_.x + delta;
    }
}

void TweenHandle::Apply(float progress) {
    bool back = loopType_ == LoopType::Yoyo && (loopsDone_ % 2) == 1;
    float t = Easing::Evaluate(ease_, back ? 1 - progress : progress);
    if (set_)
        set_(start_ + (end_ - start_) * t);
}

void TweenHandle::Finish(bool runComplete) {
    if (finished_)
        return;
    finished_ = true;
    if (runComplete && onComplete_) {
        auto fn = std::move(onComplete_);
        World::Guard("tween completion", fn);
    }
}

void TweenHandle::Kill(bool complete) {
    if (finished_)
        return;
    if (complete && !(hadTarget_ && !target_)) {
        if (!begun_)
            Begin();
        // The end value of the last loop: a yoyo with an even number of loops ends where it started.
        loopsDone_ = loops_ > 0 ? loops_ - 1 : 0;
        World::Guard("tween update", [&] { Apply(1); });
    }
    Finish(complete);
}

bool TweenHandle::Advance(float scaledDelta, float realDelta) {
    if (finished_)
        return false;
    if (hadTarget_ && !target_) {
        // The object went away: the tween ends quietly, as nothing is left to move.
        finished_ = true;
        return false;
    }
    float dt = ignoreTimeScale_ ? realDelta : scaledDelta;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0)
            return true;
        dt = -delay_;
        delay_ = 0;
    }
    if (!begun_)
        Begin();
    elapsed_ += dt;
    while (true) {
        if (duration_ <= 0 || elapsed_ >= duration_) {
            bool last = loops_ > 0 && loopsDone_ + 1 >= loops_;
            if (last || duration_ <= 0) {
                Apply(1);
                if (onUpdate_)
                    World::Guard("tween update", onUpdate_);
                Finish(true);
                return false;
            }
            elapsed_ -= duration_;
            ++loopsDone_;
            continue;
        }
        Apply(elapsed_ / duration_);
        if (onUpdate_)
            World::Guard("tween update", onUpdate_);
        return !finished_;
    }
}

} // namespace host

#pragma once
#include "host/scene/Ref.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace NuroGame {

template <class Sig> class Delegate;

// A handler that can be found again for removal: it carries its target and the identity of the method it
// calls, so two delegates built from the same method on the same object are equal, as the bus and the
// per-step callback list need.
//     NoticeUI::RegisterNotice(NoticeID::ADD_FRAME, NoticeCall::Of<&FrameManager::OnAddFrame>(this));
// A target that is a scene object or component is held weakly: once it is destroyed the delegate reads as
// dead and calling it does nothing, so a handler its owner forgot to remove cannot touch freed memory.
template <class R, class... A> class Delegate<R(A...)> {
public:
    Delegate() = default;

    template <auto Method, class T> static Delegate Of(T *target) {
        Delegate d;
        d.target_ = target;
        d.method_ = &Tag<Method>::id;
        if constexpr (std::is_base_of_v<host::Tracked, T>) {
            if (target) {
                d.token_ = static_cast<const host::Tracked *>(target)->Token();
                d.tracked_ = true;
            }
        }
        d.fn_ = [target](A... args) -> R { return (target->*Method)(std::forward<A>(args)...); };
        return d;
    }
    // A free or static function: equal to every delegate of the same function.
    template <auto Function> static Delegate Of() {
        Delegate d;
        d.method_ = &Tag<Function>::id;
        d.fn_ = [](A... args) -> R { return Function(std::forward<A>(args)...); };
        return d;
    }
    // Any callable, identified by a target and a key the caller picks (an address that stays unique, such as
    // a static variable's), for handlers that are lambdas.
    static Delegate Bind(const void *target, const void *key, std::function<R(A...)> fn) {
        Delegate d;
        d.target_ = target;
        d.method_ = key;
        d.fn_ = std::move(fn);
        return d;
    }

    explicit operator bool() const { return bool(fn_); }
    bool Alive() const { return fn_ && !(tracked_ && token_.expired()); }
    const void *Target() const { return target_; }

    R operator()(A... args) const {
        if (!Alive()) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return fn_(std::forward<A>(args)...);
    }

    bool operator==(const Delegate &o) const { return target_ == o.target_ && method_ == o.method_; }

private:
    // One address per method: a variable is never folded with another, as identical code may be.
    template <auto M> struct Tag { static inline const char id = 0; };

    const void *target_ = nullptr;
    const void *method_ = nullptr;
    std::weak_ptr<char> token_;
    bool tracked_ = false;
    std::function<R(A...)> fn_;
};

// A parameterless action, as the per-step callback list holds.
using Action = Delegate<void()>;

} // namespace NuroGame

#pragma once
#include <memory>
#include <type_traits>

namespace host {

// Base of everything a Ref can point at: the token lives exactly as long as the object, so a Ref
// reads as null once its target is destroyed.
class Tracked {
public:
    Tracked() : token_(std::make_shared<char>(0)) {}
    Tracked(const Tracked &) : token_(std::make_shared<char>(0)) {}
    Tracked &operator=(const Tracked &) { return *this; }
    virtual ~Tracked() = default;
    std::weak_ptr<char> Token() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T *p) : ptr_(p) {
        if (p)
            token_ = static_cast<const Tracked *>(p)->Token();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U *, T *>>>
    Ref(const Ref<U> &other) : Ref(static_cast<T *>(other.Get())) {}

    T *Get() const { return (ptr_ && !token_.expired()) ? ptr_ : nullptr; }
    T *operator->() const { return Get(); }
    T &operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref &o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T *p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }
    // True when the Ref once pointed at something that has since been destroyed.
    bool WasDestroyed() const { return ptr_ && token_.expired(); }

private:
    T *ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

} // namespace host

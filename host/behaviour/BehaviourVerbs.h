#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace host {

class Component;

enum class BtStatus { Success, Failure, Running };
enum class BtType { Int, Float, Text, Bool };
// A verb argument, a verb's result or a blackboard value.
using BtValue = std::variant<std::monostate, int, float, std::string, bool>;

// What a verb answers: its status (actions) and its value (conditions and blackboard stores read it).
struct BtResult {
    BtStatus status = BtStatus::Success;
    BtValue value;
};

// The verbs and properties trees may call, by name, with typed arguments. Owners are components; a verb
// registered with Add<&Class::Method> finds its class on the owner and calls the method.
class BehaviourVerbs {
public:
    using Fn = std::function<BtResult(Component &owner, const std::vector<BtValue> &args)>;
    struct Verb {
        std::string name;
        std::vector<BtType> params;
        Fn fn;
    };

    static void Register(std::string name, std::vector<BtType> params, Fn fn);
    static const Verb *Find(std::string_view name);
    static void Unregister(std::string_view name);

    // Add<&Creature::walk>("walk"): parameters from the method's signature (int, float, bool, text);
    // a void result is success, bool is success or failure, BtStatus is itself, numbers and text are values.
    template <auto Method> static void Add(std::string name) { AddImpl<Method>(std::move(name), Method); }

    static float ToFloat(const BtValue &v);
    static bool ToBool(const BtValue &v);

private:
    template <class T> static BtType TypeOf() {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, int>)
            return BtType::Int;
        else if constexpr (std::is_same_v<U, float>)
            return BtType::Float;
        else if constexpr (std::is_same_v<U, bool>)
            return BtType::Bool;
        else {
            static_assert(std::is_same_v<U, std::string>, "verb arguments are int, float, bool or text");
            return BtType::Text;
        }
    }
    // By value: a verb taking `const std::string &` would otherwise get a reference to the empty fallback.
    template <class T> static std::remove_cvref_t<T> Arg(const BtValue &v) {
        using U = std::remove_cvref_t<T>;
        if (auto *p = std::get_if<U>(&v))
            return *p;
        return U{};
    }
    template <class R> static BtResult Wrap(R &&r) {
        using U = std::remove_cvref_t<R>;
        if constexpr (std::is_same_v<U, BtStatus>)
            return {r, {}};
        else if constexpr (std::is_same_v<U, bool>)
            return {r ? BtStatus::Success : BtStatus::Failure, r};
        else if constexpr (std::is_same_v<U, BtResult>)
            return r;
        else if constexpr (std::is_same_v<U, double>)
            return {BtStatus::Success, float(r)};
        else
            return {BtStatus::Success, BtValue(std::forward<R>(r))};
    }
    template <auto Method, class C, class R, class... A> static void AddImpl(std::string name, R (C::*)(A...)) {
        AddTyped<Method, C, R, A...>(std::move(name));
    }
    template <auto Method, class C, class R, class... A> static void AddImpl(std::string name, R (C::*)(A...) const) {
        AddTyped<Method, C, R, A...>(std::move(name));
    }
    template <auto Method, class C, class R, class... A> static void AddTyped(std::string name) {
        Register(std::move(name), {TypeOf<A>()...}, [](Component &owner, const std::vector<BtValue> &args) {
            C *self = dynamic_cast<C *>(&owner);
            if (!self)
                return BtResult{BtStatus::Failure, {}};
            return Call<Method, C, R, A...>(*self, args, std::index_sequence_for<A...>{});
        });
    }
    template <auto Method, class C, class R, class... A, size_t... I>
    static BtResult Call(C &self, const std::vector<BtValue> &args, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (self.*Method)(Arg<A>(args[I])...);
            return {};
        } else {
            return Wrap((self.*Method)(Arg<A>(args[I])...));
        }
    }
};

} // namespace host

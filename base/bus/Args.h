#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace NuroGame {

// An argument array: plain values as int, float, bool, int64_t, double or std::string; records as
// std::shared_ptr<T>. Passed as Args* where the array may be absent or changed in place by the callee.
using Args = std::vector<std::any>;

// Reads argument elements with a checked cast: a missing array, a missing element or another type gives
// the neutral value. Numbers convert between the numeric kinds (a float argument read as an int), since
// senders are not strict about which kind they box.
class ArgsTool {
public:
    static size_t Count(const Args *args) { return args ? args->size() : 0; }
    static bool Has(const Args *args, size_t index) {
        return args && index < args->size() && (*args)[index].has_value();
    }

    template <class T> static T Get(const Args *args, size_t index, T fallback = T{}) {
        if (!args || index >= args->size())
            return fallback;
        const std::any &a = (*args)[index];
        if (auto *v = std::any_cast<T>(&a))
            return *v;
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (auto *v = std::any_cast<int>(&a))
                return static_cast<T>(*v);
            if (auto *v = std::any_cast<float>(&a))
                return static_cast<T>(*v);
            if (auto *v = std::any_cast<int64_t>(&a))
                return static_cast<T>(*v);
            if (auto *v = std::any_cast<double>(&a))
                return static_cast<T>(*v);
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (auto *v = std::any_cast<const char *>(&a))
                return *v ? std::string(*v) : fallback;
        }
        return fallback;
    }
    // A record stored as std::shared_ptr<T>; null on a mismatch.
    template <class T> static std::shared_ptr<T> GetRecord(const Args *args, size_t index) {
        if (!args || index >= args->size())
            return nullptr;
        if (auto *v = std::any_cast<std::shared_ptr<T>>(&(*args)[index]))
            return *v;
        return nullptr;
    }
};

} // namespace NuroGame

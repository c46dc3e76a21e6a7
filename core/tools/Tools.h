#pragma once
#include "core/tools/FrameTools.h"
#include "core/values/Xint.h"
#include "host/codec/DateTime.h"
#include "host/scene/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NuroGame {

// Static helpers every subsystem calls: random choices, facing, unix time, text coding, JSON getters and
// small array operations.
class Tools {
public:
    // ---- random choices
    // The default on an empty list (the counter untouched), else a uniform element.
    template <class T> static T RandomFromList(const std::vector<T> &list, T fallback) {
        if (list.empty())
            return fallback;
        return list[static_cast<size_t>(FrameTools::GetRandomInt(0, static_cast<int>(list.size())))];
    }
    // A weighted index on the host generator where the boundary belongs to the higher index; a draw of
    // exactly the sum answers the count.
    static int RandomByListvalue(const std::vector<float> &weights);
    // value x a host draw in [0.9, 1.1].
    static float RangeNum09_11(float value);
    // True when a host draw in [0, 1] is below the chance.
    static bool Rand1(float chance);
    static host::Vec2 RandomVec2(float x, float y, float width, float height);
    // The animation name with a variant suffix 1..count.
    static std::string RandAction(const std::string &name, int count);

    // ---- facing
    // The facing points left: (angle + 360) mod 360 strictly between 90 and 270.
    static bool IsLeft(float angle);

    // ---- unix time
    static host::DateTime NewDate(int64_t unixSeconds);
    // The zone is not converted: a local time gives the unix time of the same wall-clock reading in UTC.
    static int64_t GetTimestamp(const host::DateTime &time);

    // ---- text and data
    // Base64 of the UTF-8 bytes; Decrypt throws std::runtime_error on a text that is not Base64.
    static std::string Encrypt(const std::string &text);
    static std::string Decrypt(const std::string &text);

    // A member's value as text, or the default when the object lacks it. The typed forms parse that text and
    // answer 0, 0.0 or false (not the default) when it does not parse.
    static std::string TryGetFromJson(const nlohmann::json &obj, const std::string &name, const std::string &fallback);
    static std::string TryGetFromJson(const nlohmann::json &obj, const std::string &name, const char *fallback) {
        return TryGetFromJson(obj, name, std::string(fallback ? fallback : ""));
    }
    static int TryGetFromJson(const nlohmann::json &obj, const std::string &name, int fallback);
    static float TryGetFromJson(const nlohmann::json &obj, const std::string &name, float fallback);
    static bool TryGetFromJson(const nlohmann::json &obj, const std::string &name, bool fallback);

    // An independent copy of a record: records are values here, so copying copies every field, list and
    // array; a record held by pointer is copied into a new one, not shared.
    template <class T> static T DeepCopy(const T &record) { return record; }
    template <class T> static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T> &record) {
        return record ? std::make_shared<T>(*record) : nullptr;
    }

    static std::vector<int> ConvertXintArray(const std::vector<Xint> &array);
    // The leading entries that are not 0 (negative ones count).
    static int GetDataArrayCount(const std::vector<Xint> &array);
    static int GetDataArrayCount(const std::vector<int> &array);

private:
    static std::string MemberText(const nlohmann::json &member);
};

} // namespace NuroGame

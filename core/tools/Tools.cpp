#include "core/tools/Tools.h"

#include "core/values/ValueText.h"
#include "core/values/Xbool.h"
#include "core/values/Xfloat.h"
#include "host/codec/Base64.h"
#include "host/codec/Random.h"

#include <utf8.h>

#include <cmath>

namespace NuroGame {

int Tools::RandomByListvalue(const std::vector<float> &weights) {
    float sum = 0;
    for (float w : weights)
        sum += w;
    float r = host::Random::Range(0.0f, sum);
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0)
            return static_cast<int>(i);
    }
    return static_cast<int>(weights.size());
}

float Tools::RangeNum09_11(float value) {
    return value * host::Random::Range(0.9f, 1.1f);
}

bool Tools::Rand1(float chance) {
    return host::Random::Range(0.0f, 1.0f) < chance;
}

host::Vec2 Tools::RandomVec2(float x, float y, float width, float height) {
    float px = host::Random::Range(x, x + width);
    float py = host::Random::Range(y, y + height);
    return {px, py};
}

std::string Tools::RandAction(const std::string &name, int count) {
    return name + std::to_string(host::Random::Range(0, count) + 1);
}

bool Tools::IsLeft(float angle) {
    float a = std::fmod(angle + 360.0f, 360.0f);
    return a > 90 && a < 270;
}

host::DateTime Tools::NewDate(int64_t unixSeconds) {
    return host::DateTime(host::DateTime::UnixEpochTicks + unixSeconds * host::DateTime::TicksPerSecond,
                          host::DateTimeKind::Utc);
}

int64_t Tools::GetTimestamp(const host::DateTime &time) {
    return (time.Ticks() - host::DateTime::UnixEpochTicks) / host::DateTime::TicksPerSecond;
}

std::string Tools::Encrypt(const std::string &text) {
    return host::Base64::Encode(text);
}

std::string Tools::Decrypt(const std::string &text) {
    std::string bytes = host::Base64::DecodeOrThrow(text);
    // Bytes that are no UTF-8 read as the replacement character, as a UTF-8 decoder of the runtime does.
    return utf8::replace_invalid(bytes);
}

std::string Tools::MemberText(const nlohmann::json &member) {
    if (member.is_string())
        return member.get<std::string>();
    if (member.is_boolean())
        return member.get<bool>() ? "True" : "False";
    if (member.is_null())
        return "";
    return member.dump();
}

std::string Tools::TryGetFromJson(const nlohmann::json &obj, const std::string &name, const std::string &fallback) {
    if (!obj.is_object())
        return fallback;
    auto it = obj.find(name);
    return it == obj.end() ? fallback : MemberText(*it);
}

int Tools::TryGetFromJson(const nlohmann::json &obj, const std::string &name, int fallback) {
    if (!obj.is_object() || !obj.contains(name))
        return fallback;
    Xint parser;
    return parser.ConvertFromString(MemberText(obj.at(name))).value_or(0);
}

float Tools::TryGetFromJson(const nlohmann::json &obj, const std::string &name, float fallback) {
    if (!obj.is_object() || !obj.contains(name))
        return fallback;
    Xfloat parser;
    return parser.ConvertFromString(MemberText(obj.at(name))).value_or(0.0f);
}

bool Tools::TryGetFromJson(const nlohmann::json &obj, const std::string &name, bool fallback) {
    if (!obj.is_object() || !obj.contains(name))
        return fallback;
    Xbool parser;
    return parser.ConvertFromString(MemberText(obj.at(name))).value_or(false);
}

std::vector<int> Tools::ConvertXintArray(const std::vector<Xint> &array) {
    std::vector<int> out;
    out.reserve(array.size());
    for (auto &x : array)
        out.push_back(x.Value());
    return out;
}

int Tools::GetDataArrayCount(const std::vector<Xint> &array) {
    int n = 0;
    for (auto &x : array) {
        if (x.Value() == 0)
            break;
        ++n;
    }
    return n;
}

int Tools::GetDataArrayCount(const std::vector<int> &array) {
    int n = 0;
    for (int v : array) {
        if (v == 0)
            break;
        ++n;
    }
    return n;
}

} // namespace NuroGame

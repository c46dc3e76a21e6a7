/*
 * Computes eased progress from a curve and a progress value, and finds curves by name. Both
 * functions keep no changing state, so the same input gives the same result.
 */
#include "host/tween/Easing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace host {
namespace {
constexpr float Pi = 3.14159265358979323846f;
constexpr float BackC1 = 1.70158f;
// Used by InOutBack alone; about 2.595.
constexpr float BackC2 = BackC1 * 1.525f;
} // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Only the input is clamped. The Back curves still leave the 0 to 1 range on purpose: InBack
    // at 0.5 gives about -0.088, so setters must cope with values beyond both ends.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        // The InOut curves join two halves at 0.5. Here 0.25 gives 0.125 and 0.75 gives 1 - 0.25 /
        // 2 = 0.875, its mirror image.
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    // The exponential curves are pinned at the ends: the plain formula never quite reaches 0 or 1.
    case Ease::InExpo:
        return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0)
            return 0;
        if (t >= 1)
            return 1;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InBack:
        return (BackC1 + 1) * t * t * t - BackC1 * t * t;
    case Ease::OutBack:
        return 1 + (BackC1 + 1) * std::pow(t - 1, 3.0f) + BackC1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((BackC2 + 1) * 2 * t - BackC2)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((BackC2 + 1) * (t * 2 - 2) + BackC2) + 2) / 2;
    }
    // Reached only by a value outside the enum's names, which then runs linearly.
    return t;
}

Ease Easing::FromName(const char *name) {
    static const struct {
        // The names must be written in lower case, as they are compared with the lowered input.
        const char *name;
        Ease ease;
    } names[] = {{"linear", Ease::Linear},         {"inquad", Ease::InQuad},   {"outquad", Ease::OutQuad},
                 {"inoutquad", Ease::InOutQuad},   {"incubic", Ease::InCubic}, {"outcubic", Ease::OutCubic},
                 {"inoutcubic", Ease::InOutCubic}, {"insine", Ease::InSine},   {"outsine", Ease::OutSine},
                 {"inoutsine", Ease::InOutSine},   {"inexpo", Ease::InExpo},   {"outexpo", Ease::OutExpo},
                 {"inoutexpo", Ease::InOutExpo},   {"inback", Ease::InBack},   {"outback", Ease::OutBack},
                 {"inoutback", Ease::InOutBack}};
    // A null name becomes an empty string, which matches no entry and so ends at OutQuad.
    std::string lower = name ? name : "";
    // Taking unsigned char matters: tolower is undefined for negative values, which a plain char
    // can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto &n : names)
        if (lower == n.name)
            return n.ease;
    return Ease::OutQuad;
}

} // namespace host

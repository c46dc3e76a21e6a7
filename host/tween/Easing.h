#pragma once

namespace host {

// The ease curves tweens offer. OutQuad is the default, as it is in the tweening library the game was written
// against.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

class Easing {
public:
    // Maps progress t in [0, 1] to the eased progress; 0 and 1 map to themselves for every curve.
    static float Evaluate(Ease ease, float t);
    // "linear", "inOutCubic", "OutBack" ...: case-insensitive; unknown names give the default.
    static Ease FromName(const char *name);
};

} // namespace host

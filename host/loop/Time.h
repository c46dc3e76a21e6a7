#pragma once
#include <cstdint>

namespace host {

// The frame's times, read from the current world.
struct TimeState {
    double time = 0;         // scaled seconds since start
    double unscaledTime = 0; // real seconds since start, read at the frame's start
    double fixedTime = 0;    // scaled seconds of the fixed steps run so far
    float deltaTime = 0;     // scaled, capped at maximumDeltaTime
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    double startRealtime = 0;
};

class Time {
public:
    static double CurrentTime(); // scaled; during a fixed step, the fixed time
    static float DeltaTime();    // scaled; during a fixed step, the fixed delta
    static double UnscaledTime();
    static float UnscaledDeltaTime();
    static double RealtimeSinceStartup(); // read from the clock now, not at the frame's start
    static double FixedTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int64_t FrameCount();
    static bool InFixedStep();
};

} // namespace host

/*
 * Answers the static time calls from the current world's state, looked up again on each call, so a
 * change of world changes the answers at once.
 */
#include "host/loop/Time.h"

#include "host/scene/World.h"

namespace host {
namespace {
// Serves while no world is current: getters give the defaults, such as a fixed step of 0.02, or
// what a setter stored here.
TimeState g_noWorld;
TimeState &T() {
    World *w = World::Current();
    return w ? w->GetTime() : g_noWorld;
}
} // namespace

double Time::CurrentTime() {
    return T().inFixedStep ? T().fixedTime : T().time;
}
float Time::DeltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
double Time::UnscaledTime() {
    return T().unscaledTime;
}
float Time::UnscaledDeltaTime() {
    return T().unscaledDeltaTime;
}
double Time::RealtimeSinceStartup() {
    World *w = World::Current();
    // Reads the clock at the call, so two calls in one frame can differ; 0 without a world.
    return w ? w->GetClock().Now() - w->GetTime().startRealtime : 0;
}
double Time::FixedTime() {
    return T().fixedTime;
}
float Time::FixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero or a negative step is ignored and the old one stays.
    if (seconds > 0)
        T().fixedDeltaTime = seconds;
}
float Time::TimeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, which is a pause.
    T().timeScale = scale < 0 ? 0 : scale;
}
float Time::MaximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    T().maximumDeltaTime = seconds;
}
int64_t Time::FrameCount() {
    return T().frameCount;
}
bool Time::InFixedStep() {
    return T().inFixedStep;
}

} // namespace host

#pragma once
#include <deque>
#include <functional>
#include <string>

namespace host {

// The local rewarded-video provider. It behaves like a network one: initialising and loading take time, a
// video plays for a while before it reports its end, and any step can fail. Time moves only through
// Advance (the ad module calls it once a frame with real seconds), and every event is delivered from
// inside Advance, never inside the call that caused it. Tests script the outcomes; nothing is fetched.
class RewardedAdService {
public:
    enum class Event { InitSuccess, InitFailed, LoadSuccess, LoadFailed, ShowSuccess, ShowFailed };
    // How the next video ends: watched to the end, broken off by a playback error, or closed by the player.
    enum class Outcome { Complete, Error, Closed };
    using Callback = std::function<void(Event, const std::string &)>;
    struct Timing {
        double initSeconds = 0.5;
        double loadSeconds = 1.0;
        double showSeconds = 15.0;
    };

    static void Init(Callback callback);
    static void SetUser(const std::string &userId);
    static bool Ready();
    static bool Showing();
    // Starts the video for a placement; when none is loaded the failure still arrives through the callback.
    static void Show(int placement);
    static void Advance(double seconds);

    static void SetTiming(const Timing &timing);
    // The outcome of each following show, in order; unscripted shows complete.
    static void ScriptShows(std::deque<Outcome> outcomes);
    // The next n loads (or the initialisation, for InitFailed) fail; the provider retries a failed load
    // after the load time again.
    static void FailNextLoads(int count);
    static void FailInit(bool fail);
    static int ShowCount();
    static int LastPlacement();
    static void Reset();
};

} // namespace host

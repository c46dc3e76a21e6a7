/*
 * Simulates a rewarded-video provider as a state machine with one countdown. Init starts it,
 * Advance runs the countdown down and moves from initialising to loading to ready, and Show moves
 * from ready to showing, after which loading begins again. Calls made between frames change the
 * state or queue an event; the callback runs at the end of Advance, so without regular Advance
 * calls nothing progresses.
 */
#include "host/platform/RewardedAdService.h"

#include <vector>

namespace host {
namespace {

enum class Phase { Off, Initialising, Loading, Ready, Showing, InitFailed };

struct State {
    RewardedAdService::Callback callback;
    RewardedAdService::Timing timing;
    Phase phase = Phase::Off;
    // Seconds left in the current phase; Ready, Off and InitFailed do not use it.
    double left = 0;
    std::deque<RewardedAdService::Outcome> outcomes;
    int failLoads = 0;
    bool failInit = false;
    int shows = 0;
    int placement = -1;
    std::string user;
    // Events waiting for the next Advance.
    std::vector<std::pair<RewardedAdService::Event, std::string>> queued;
};

State &S() {
    static State state;
    return state;
}

void StartLoad() {
    S().phase = Phase::Loading;
    S().left = S().timing.loadSeconds;
}

} // namespace

void RewardedAdService::Init(Callback callback) {
    auto &s = S();
    s.callback = std::move(callback);
    // Once initialisation is under way or done, another Init just replaces the callback; after a
    // failed one it tries again.
    if (s.phase == Phase::Off || s.phase == Phase::InitFailed) {
        s.phase = Phase::Initialising;
        s.left = s.timing.initSeconds;
    }
}

void RewardedAdService::SetUser(const std::string &userId) {
    S().user = userId;
}

bool RewardedAdService::Ready() {
    return S().phase == Phase::Ready;
}

bool RewardedAdService::Showing() {
    return S().phase == Phase::Showing;
}

void RewardedAdService::Show(int placement) {
    auto &s = S();
    // Recorded even when the show is refused, whereas the show count rises only for a video that
    // starts.
    s.placement = placement;
    if (s.phase != Phase::Ready) {
        s.queued.emplace_back(Event::ShowFailed,
                              s.phase == Phase::Showing ? "a video is already playing" : "no video is loaded");
        return;
    }
    ++s.shows;
    s.phase = Phase::Showing;
    s.left = s.timing.showSeconds;
}

void RewardedAdService::Advance(double seconds) {
    auto &s = S();
    std::vector<std::pair<Event, std::string>> events;
    // Taken out before the callback runs, so a failure queued by a Show inside the callback waits
    // for the next Advance instead of growing the list being walked.
    events.swap(s.queued);
    if (s.left > 0)
        s.left -= seconds;
    // At most one phase ends per call, and surplus time is dropped: with the default timing,
    // Advance(2.0) right after Init ends the 0.5 s initialisation and leaves the full 1.0 s of
    // loading to go.
    if (s.left <= 0) {
        switch (s.phase) {
        case Phase::Initialising:
            if (s.failInit) {
                s.phase = Phase::InitFailed;
                events.emplace_back(Event::InitFailed, "the provider refused the configuration");
            } else {
                events.emplace_back(Event::InitSuccess, "");
                StartLoad();
            }
            break;
        case Phase::Loading:
            if (s.failLoads > 0) {
                --s.failLoads;
                events.emplace_back(Event::LoadFailed, "no fill");
                // The retry waits the whole load time again, so two scripted failures put the
                // video at the end of the third load.
                StartLoad();
            } else {
                s.phase = Phase::Ready;
                events.emplace_back(Event::LoadSuccess, "");
            }
            break;
        case Phase::Showing: {
            Outcome outcome = Outcome::Complete;
            if (!s.outcomes.empty()) {
                outcome = s.outcomes.front();
                s.outcomes.pop_front();
            }
            if (outcome == Outcome::Complete)
                events.emplace_back(Event::ShowSuccess, "");
            else
                events.emplace_back(Event::ShowFailed,
                                    outcome == Outcome::Error ? "playback error" : "closed before the end");
            StartLoad();
            break;
        }
        default:
            break;
        }
    }
    // The callback may show the next video; it sees the state already moved on.
    auto callback = s.callback;
    // Calling through the copy keeps the running function alive if it calls Init or Reset, which
    // replace the stored one.
    if (callback)
        for (auto &[event, text] : events)
            callback(event, text);
}

void RewardedAdService::SetTiming(const Timing &timing) {
    // A countdown already running keeps its old length; the new times count from the next phase.
    S().timing = timing;
}

void RewardedAdService::ScriptShows(std::deque<Outcome> outcomes) {
    S().outcomes = std::move(outcomes);
}

void RewardedAdService::FailNextLoads(int count) {
    S().failLoads = count;
}

void RewardedAdService::FailInit(bool fail) {
    S().failInit = fail;
}

int RewardedAdService::ShowCount() {
    return S().shows;
}

int RewardedAdService::LastPlacement() {
    return S().placement;
}

void RewardedAdService::Reset() {
    S() = State{};
}

} // namespace host

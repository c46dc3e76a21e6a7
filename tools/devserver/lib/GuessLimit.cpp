/*
 * Holds each name's wrong-guess times in the order they were added, so expired ones drop off the
 * front. Refused records nothing; a failed guess counts only once Wrong is called.
 */
#include "tools/devserver/lib/GuessLimit.h"

namespace devserver {

bool GuessLimit::Refused(const std::string &name, int64_t now) {
    Forget(now);
    auto it = wrong.find(name);
    if (it == wrong.end()) {
        return false;
    }
    while (!it->second.empty() && it->second.front() <= now - window) {
        it->second.pop_front();
    }
    return static_cast<int>(it->second.size()) >= allowed;
}

void GuessLimit::Wrong(const std::string &name, int64_t now) {
    wrong[name].push_back(now);
}

void GuessLimit::Forget(int64_t now) {
    // Sweeps at most once per window, or on every call while 4096 names or more are held.
    if (now - lastSweep < window && wrong.size() < 4096) {
        return;
    }
    lastSweep = now;
    for (auto it = wrong.begin(); it != wrong.end();) {
        bool stale = it->second.empty() || it->second.back() <= now - window;
        it = stale ? wrong.erase(it) : std::next(it);
    }
}

} // namespace devserver

#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace devserver {

// Counts the wrong guesses of one kind (gift codes) by who made them, an account or an address, over a
// sliding window of the server clock. Once a name has made `allowed` wrong guesses within the window it is
// refused until the oldest of them leaves the window, so codes cannot be tried faster than allowed/window.
// The table forgets names whose guesses have all left the window, so it stays as small as the guessing.
class GuessLimit {
public:
    GuessLimit(int allowed, int64_t windowSeconds) : allowed(allowed), window(windowSeconds) {}
    bool Refused(const std::string &name, int64_t now);
    void Wrong(const std::string &name, int64_t now);

private:
    void Forget(int64_t now);
    int allowed;
    int64_t window;
    std::map<std::string, std::deque<int64_t>> wrong;
    int64_t lastSweep = 0;
};

} // namespace devserver

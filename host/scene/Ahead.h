#pragma once
#include <functional>
#include <string>

namespace host {

// Work the game will want soon and that nothing waits for (a table to read before the fight that reads it),
// done in frames with room to spare: the renderer runs it after frames whose own work was light, as it reads
// pictures ahead. What a job does must not depend on when it runs. A key already queued or done is not queued
// again.
class Ahead {
public:
    static void Add(const std::string &key, std::function<void()> job);
    // Runs queued jobs, oldest first: one, then more while room() answers true.
    static void Run(const std::function<bool()> &room);
    static size_t Queued();
    // Forgets the queue and the keys done (tests).
    static void Clear();
};

} // namespace host

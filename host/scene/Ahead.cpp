/*
 * Keeps a queue of jobs beside a set of every key accepted, and drains the queue oldest first. Run
 * removes a job but leaves its key in the set, so a finished key stays refused until Clear empties
 * both.
 */
#include "host/scene/Ahead.h"

#include "host/log/Log.h"

#include <deque>
#include <exception>
#include <set>
#include <utility>

namespace host {
namespace {
struct Job {
    std::string key;
    std::function<void()> run;
};

struct State {
    std::deque<Job> queue;
    std::set<std::string> keys; // queued or done
};

State &S() {
    static State s;
    return s;
}
} // namespace

void Ahead::Add(const std::string &key, std::function<void()> job) {
    State &s = S();
    if (!job || !s.keys.insert(key).second)
        return;
    s.queue.push_back(Job{key, std::move(job)});
}

void Ahead::Run(const std::function<bool()> &room) {
    State &s = S();
    // The first job runs without asking room; a null room therefore means one job per call.
    for (bool first = true; !s.queue.empty() && (first || (room && room())); first = false) {
        // Taken off the queue before it runs, so a job may call Add itself, and one that throws is
        // not tried again.
        Job job = std::move(s.queue.front());
        s.queue.pop_front();
        try {
            job.run();
        } catch (const std::exception &e) {
            // Whatever it was meant to ready is done again, the ordinary way, when it is wanted.
            Log::Error("work read ahead (" + job.key + ") failed: " + e.what());
        }
    }
}

size_t Ahead::Queued() {
    return S().queue.size();
}

void Ahead::Clear() {
    S().queue.clear();
    S().keys.clear();
}

} // namespace host

#pragma once
#include <chrono>

namespace host {

// Where the frame loop reads the passing of real time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0; // seconds
};

class RealClock : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// Tests and headless replays step time exactly.
class ManualClock : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0;
};

} // namespace host

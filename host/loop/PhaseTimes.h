#pragma once
#include <array>
#include <chrono>

namespace host {

// Where the last frame's time went, part by part, for the frame benchmarks: the world times its phases and the
// renderer the drawing into the frame. Off until enabled, and then two clock reads a part.
class PhaseTimes {
public:
    enum Part {
        Input,      // input and network polling
        Fixed,      // the fixed steps: FixedUpdate, physics, their routines
        Update,     // starts, Update, invokes, routines
        LateUpdate, // LateUpdate and tweens
        Draw,       // the whole Draw phase: the draw list built, then drawn
        Raster,     // the part of Draw that puts pixels into the frame (flushes, present, frame copy)
        EndOfFrame, // end-of-frame routines and deferred destruction
        Load,       // a scene load asked for in the frame
        Screenshot, // screenshots written for a script or a test (within whichever phase asked): no player pays them
        Waiting,    // waited on something outside the game (a seeded run's local server answering), within Input
        Count,
    };
    using Clock = std::chrono::steady_clock;

    static void SetEnabled(bool on) { enabled_ = on; }
    static bool Enabled() { return enabled_; }
    static void BeginFrame() { frame_.fill(0); }
    static void Add(Part part, Clock::duration d) { frame_[part] += std::chrono::duration<double>(d).count(); }
    // Seconds of each part in the frame last run.
    static const std::array<double, Count> &Last() { return frame_; }
    static const char *Name(Part part);

    // Times a block into a part while enabled.
    class Scope {
    public:
        explicit Scope(Part part) : part_(part), on_(enabled_) {
            if (on_)
                start_ = Clock::now();
        }
        ~Scope() {
            if (on_)
                Add(part_, Clock::now() - start_);
        }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        Part part_;
        bool on_;
        Clock::time_point start_;
    };

private:
    static inline bool enabled_ = false;
    static inline std::array<double, Count> frame_{};
};

inline const char *PhaseTimes::Name(Part part) {
    static constexpr const char *names[Count] = {"input",  "fixed", "update", "late",       "draw",
                                                 "raster", "end",   "load",   "screenshot", "waiting"};
    return part < Count ? names[part] : "?";
}

} // namespace host

#pragma once
#include "host/loop/Routine.h"

namespace NuroGame {

// A wait of game seconds (or real ones) for fire and bullet routines, where a wait of 0 s still lasts until
// the next frame: a stream with no interval must not release two bullets in one frame.
struct FireWait {
    float seconds;
    bool real = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(host::Routine::Handle h) const {
        if (!(seconds > 0))
            host::NextFrame{}.await_suspend(h);
        else if (real)
            host::WaitRealSeconds{seconds}.await_suspend(h);
        else
            host::WaitSeconds{seconds}.await_suspend(h);
    }
    void await_resume() const noexcept {}
};

} // namespace NuroGame

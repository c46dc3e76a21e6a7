#pragma once

namespace NuroGame {

// Optional on a window's root: told when the shell's move-in has finished and when its move-out begins.
class iFrameCallback {
public:
    virtual ~iFrameCallback() = default;
    virtual void OnEnterFinish() = 0;
    virtual void OnStartClose() = 0;
};

} // namespace NuroGame

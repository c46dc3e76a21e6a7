#pragma once
#include "base/bus/Args.h"

namespace NuroGame {

// The window contract: the main component of every window's root gets the window id and the very array that
// was broadcast with ADD_FRAME (args[0] the id, the opener's arguments from index 1). The array is null for the
// windows the manager builds itself (top bar, controller, sync window).
class iFrameLogic {
public:
    virtual ~iFrameLogic() = default;
    virtual void InitWithObjects(int frameID, Args *args) = 0;
};

} // namespace NuroGame

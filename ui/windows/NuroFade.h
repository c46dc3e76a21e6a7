#pragma once
#include "host/scene/Component.h"

namespace NuroGame {

// Fades every UI graphic of its object and of the active children below it, colour kept, in real time, so a
// logo fades the same while the game is paused.
class NuroFade : public host::Component {
public:
    // A duration of 0 sets the alpha at once.
    void Fade(float duration, float alpha);
};

} // namespace NuroGame

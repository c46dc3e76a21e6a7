#pragma once
#include <cstddef>

namespace host {

// Memory for the software renderer's biggest textures, touched ahead a slice at a time. Making a texture of a
// 768x2048 picture asks for 6 MB at once and clears it: the first touch of each fresh page costs a fault, about
// 4 ms for the lot, all in the frame that makes it. A block warmed ahead (Warm) is handed to the next SDL
// allocation of the size it was warmed for, whose clearing and filling then only run through memory in place.
// Every other allocation goes through SDL's own functions unchanged; a warmed block comes from them too, so it
// is freed like any other.
class WarmMemory {
public:
    // Routes SDL's allocations through here; once is enough, later calls change nothing.
    static void Install();
    static bool Installed();
    // Touches up to `budget` more bytes of the block kept for an allocation of `bytes` (kept on the first call);
    // true once all of it is touched, from then on the next SDL allocation of that size takes it. Without
    // Install there is nothing to warm: true at once.
    static bool Warm(size_t bytes, size_t budget);
    // Frees the blocks no allocation has taken.
    static void Drop();
    // Blocks kept, warm or warming.
    static size_t Blocks();
    // Smaller allocations are cheap enough to fault in where they are made.
    static constexpr size_t MinBytes = size_t{1} << 20;
    // An allocation takes a block warmed for a size up to this much below its own (SDL adds its alignment).
    static constexpr size_t Slack = 4096;
};

} // namespace host

#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace host {

// Plays interleaved 16-bit samples `pitch` times as fast: the sound rises by that ratio and lasts 1 / pitch as
// long, as a tape played faster does. Linear between neighbouring samples.
std::vector<int16_t> ResamplePitch(const int16_t *samples, size_t frames, int channels, float pitch);

} // namespace host

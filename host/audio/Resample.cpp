/*
 * Resamples by stepping through the input `pitch` frames per output frame and blending the two
 * frames around each position.
 */
#include "host/audio/Resample.h"

#include <algorithm>
#include <cmath>

namespace host {

std::vector<int16_t> ResamplePitch(const int16_t *samples, size_t frames, int channels, float pitch) {
    std::vector<int16_t> out;
    if (!samples || frames == 0 || channels <= 0 || !(pitch > 0))
        return out;
    size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames) / pitch));
    out.resize(outFrames * static_cast<size_t>(channels));
    for (size_t i = 0; i < outFrames; ++i) {
        double at = static_cast<double>(i) * pitch;
        // At pitch 0.5, two frames give four, read at 0, 0.5, 1 and 1.5; for the last, both
        // indexes stop at frame 1, so nothing past the end is read.
        size_t a = std::min(static_cast<size_t>(at), frames - 1), b = std::min(a + 1, frames - 1);
        double f = at - static_cast<double>(a);
        for (int c = 0; c < channels; ++c) {
            double v = samples[a * channels + c] * (1 - f) + samples[b * channels + c] * f;
            out[i * channels + c] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
        }
    }
    return out;
}

} // namespace host

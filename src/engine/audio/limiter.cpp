#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace ember {

/// Long against the lowest note, so that the gain does not follow the wave and distort it.
static constexpr float kReleaseSeconds = 0.25f;

Limiter::Limiter(int sampleRate) : release_(std::exp(-1 / (kReleaseSeconds * sampleRate))) {}

void Limiter::Process(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        peak_ = std::max({kCeiling, peak_ * release_, std::abs(stereo[i]), std::abs(stereo[i + 1])});
        const float gain = kCeiling / peak_;
        stereo[i] *= gain;
        stereo[i + 1] *= gain;
    }
}

}  // namespace ember

#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ember {

/// Long against the lowest note, so that the gain does not follow the wave and distort it.
static constexpr float kReleaseSeconds = 0.25f;

Limiter::Limiter(int sampleRate)
    : release_(std::exp(-1 / (kReleaseSeconds * sampleRate))),
      delayed_(2 * (static_cast<size_t>(std::lround(kLookAheadSeconds * sampleRate)) + 1)),
      needed_(delayed_.size() / 2, 1),
      held_(delayed_.size() / 2, 1),
      heldSum_(static_cast<double>(held_.size())) {}

void Limiter::Process(std::span<float> stereo) {
    const size_t frames = needed_.size();
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        // What this frame needs, and the least that any frame now in the window needs: the gain must be down there
        // by the time that frame leaves. Averaging over the window then glides it down, never above what is needed.
        needed_[at_] = std::min(1.f, kCeiling / std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), 1e-9f}));
        const float least = *std::ranges::min_element(needed_);
        // Down at once, back up slowly, and whole again once the peak has died away.
        gain_ = std::min(least, gain_ / release_);
        heldSum_ += gain_ - held_[at_];
        held_[at_] = gain_;
        const float gain = std::min(1.f, static_cast<float>(heldSum_ / frames));

        const bool engaged = gain < 1 - 1e-4f;
        engagements_ += engaged && !engaged_;
        engaged_ = engaged;

        const size_t out = (at_ + 1) % frames;
        const float left = delayed_[2 * out], right = delayed_[2 * out + 1];
        delayed_[2 * at_] = stereo[i];
        delayed_[2 * at_ + 1] = stereo[i + 1];
        stereo[i] = left * gain;
        stereo[i + 1] = right * gain;
        at_ = out;
    }
}

}  // namespace ember

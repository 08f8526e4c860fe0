#pragma once

#include <span>
#include <utility>
#include <vector>

namespace ember {

/// Keeps a crowd of sounds from clipping. It looks a little ahead, so that it has turned the mix down by the time a
/// peak arrives rather than at it, then brings it slowly back up; a mix that fits passes untouched, only delayed.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;
    static constexpr double kLookAheadSeconds = 0.0015;

    explicit Limiter(int sampleRate);

    /// Left and right in turn; both get the same gain.
    void Process(std::span<float> stereo);

    /// Frames by which the output lags the input.
    int Delay() const { return static_cast<int>(delayed_.size() / 2) - 1; }
    /// How often the mix has had to be turned down since the last call.
    int TakeEngagements() { return std::exchange(engagements_, 0); }

private:
    const float release_;         // The share of the missing gain that is left after one frame.
    std::vector<float> delayed_;  // The frames that are still to come out, two samples each, as a ring.
    std::vector<float> needed_;   // The gain each of those frames needs.
    std::vector<float> held_;     // The lowest of the needed gains, frame by frame, for the smoothing.
    size_t at_ = 0;
    double heldSum_ = 0;
    float gain_ = 1;
    bool engaged_ = false;
    int engagements_ = 0;
};

}  // namespace ember

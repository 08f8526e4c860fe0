#pragma once

#include <span>

namespace ember {

/// Keeps a crowd of sounds from clipping. It turns the mix down at once for a peak and slowly back up, and leaves a
/// mix that fits untouched.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    explicit Limiter(int sampleRate);

    /// Left and right in turn; both get the same gain.
    void Process(std::span<float> stereo);

private:
    const float release_;  // The share of the held peak that is left after one sample.
    float peak_ = 0;
};

}  // namespace ember

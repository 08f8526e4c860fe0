#pragma once

#include <algorithm>

namespace ember {

/// The wait before a skill, the spell, the mastery or the swap can be used again.
struct CoolDown {
    float full = 0;
    float remaining = 0;
    bool isReady = true;

    void Start() {
        remaining = full;
        isReady = false;
    }

    /// Waits `seconds` more from now, whatever was left; at 0 or less it is ready in the next step.
    void SetRemaining(float seconds) {
        remaining = std::max(seconds, 0.f);
        isReady = false;
    }

    /// Takes `seconds` off the wait; if that ends it, it is ready at once.
    void Shorten(float seconds) {
        if (isReady) return;
        remaining -= seconds;
        if (remaining > 0) return;
        remaining = 0;
        isReady = true;
    }

    /// True in the one step in which it becomes ready.
    bool Tick(float seconds) {
        if (isReady) return false;
        remaining = std::max(remaining - seconds, 0.f);
        return isReady = remaining == 0;
    }
};

}  // namespace ember

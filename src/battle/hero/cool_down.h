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

    /// True in the one step in which it becomes ready.
    bool Tick(float seconds) {
        if (isReady) return false;
        remaining = std::max(remaining - seconds, 0.f);
        return isReady = remaining == 0;
    }
};

}  // namespace ember

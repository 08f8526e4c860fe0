#pragma once

#include <string_view>
#include <vector>

#include "battle/fighter/stat.h"

namespace ember {

/// A truth that skills lend a fighter by name, such as immunity: it holds while any of them holds it. Each lender
/// takes back only its own, so overlapping grants never end one another. Names are literals.
class Grant {
public:
    operator bool() const { return !holders_.empty(); }

    /// Holding it twice under one name is holding it once.
    void Set(std::string_view holder);
    void Clear(std::string_view holder);
    void Hold(std::string_view holder, bool isHeld) { isHeld ? Set(holder) : Clear(holder); }
    void Reset() { holders_.clear(); }

private:
    std::vector<std::string_view> holders_;
};

/// The share taken off every incoming hit, lent by name like a `Grant`. Cuts that overlap combine: two halvings
/// leave a quarter.
class Reduction {
public:
    Reduction() { kept_.Reset(1); }

    operator float() const { return 1 - kept_; }

    /// Replaces what that name lent before.
    void Set(std::string_view holder, float share) { kept_.Set(holder, 1 - share); }
    void Clear(std::string_view holder) { kept_.Clear(holder); }
    void Reset() { kept_.Reset(1); }

private:
    Stat kept_;  // The share that still gets through.
};

}  // namespace ember

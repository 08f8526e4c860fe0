/*
 * Recomputes the product from the base whenever a factor comes or goes, instead of dividing one
 * out, so a factor of 0 can be lifted again and rounding errors do not pile up.
 */
#include "battle/fighter/stat.h"

#include <algorithm>

namespace ember {

void Stat::Reset(float base) {
    factors_.clear();
    // `nextId_` runs on, so an id from before the reset cannot remove a later factor.
    base_ = value_ = base;
}

Stat::FactorId Stat::Add(float factor, std::string_view kind) {
    const FactorId id{nextId_++};
    factors_.push_back({id, kind, factor});
    Recompute();
    return id;
}

void Stat::Remove(FactorId id) {
    std::erase_if(factors_, [id](const Factor& factor) { return factor.id == id; });
    Recompute();
}

void Stat::Set(std::string_view kind, float factor) {
    Clear(kind);
    Add(factor, kind);
}

void Stat::Clear(std::string_view kind) {
    std::erase_if(factors_, [kind](const Factor& factor) { return factor.kind == kind; });
    Recompute();
}

void Stat::Recompute() {
    value_ = base_;
    for (auto factor = factors_.begin(); factor != factors_.end(); ++factor) {
        const auto sameKind = [&](const Factor& later) { return later.kind == factor->kind; };
        // With a base of 10, an unnamed 2 and then a 1.5 and a 3 of one kind give 10 x 2 x 3 = 60.
        // Removing the 3 lets the 1.5 count again: 30.
        const bool superseded = !factor->kind.empty() && std::any_of(factor + 1, factors_.end(), sameKind);
        if (!superseded) value_ *= factor->value;
    }
}

}  // namespace ember

/*
 * Keeps each holder once, so a single `Clear` ends its hold however often it was set.
 */
#include "battle/fighter/grant.h"

#include <algorithm>

namespace ember {

void Grant::Set(std::string_view holder) {
    if (std::ranges::find(holders_, holder) == holders_.end()) holders_.push_back(holder);
}

void Grant::Clear(std::string_view holder) { std::erase(holders_, holder); }

}  // namespace ember

/*
 * Finds records in a save's lists by the value of one field. A missing record is fatal for a hero,
 * null for a role or a piece of gear, and a count of zero for a stackable item.
 */
#include "core/save/save_state.h"

#include <algorithm>

#include "engine/base/fatal.h"

namespace ember {
namespace {

// Searches from the front and returns the first match. The pointer leads into the list itself, so
// it must not be kept across a change that moves the list's elements.
template <class Record, class Key>
const Record* FindBy(const std::vector<Record>& records, Key Record::*field, Key key) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

const PlayerHeroInfor& SaveState::Hero(HeroType type) const {
    const PlayerHeroInfor* hero = FindBy(playerHeroInfor, &PlayerHeroInfor::type, type);
    if (!hero) Fatal("the save has no record of {}", NameOf(type));
    return *hero;
}

const PlayerHeroInfor* SaveState::HeroIn(HeroEquipState role) const {
    return FindBy(playerHeroInfor, &PlayerHeroInfor::state, role);
}

const PlayerItemInfor* SaveState::OwnedItem(int p_index) const {
    return FindBy(playerItemInfors, &PlayerItemInfor::p_index, p_index);
}

int SaveState::GetCountOtherItem(OtherItemType type) const {
    const PlayerOtherItemInfor* item = FindBy(playerOtherItem, &PlayerOtherItemInfor::type, type);
    return item ? item->count : 0;
}

}  // namespace ember

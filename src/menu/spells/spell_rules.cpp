/*
 * Works on a list passed by value, so the caller's own stays unchanged until the result is saved.
 */
#include "menu/spells/spell_rules.h"

#include <algorithm>

namespace ember {

std::vector<PlayerSpellInfor> WithEquipped(std::vector<PlayerSpellInfor> spells, SpellType type) {
    for (PlayerSpellInfor& spell : spells) {
        if (spell.state == SpellEquipState::Equip) spell.state = SpellEquipState::Unlock;
    }
    // Set after the loop, so equipping the spell already equipped also ends with exactly one.
    spells.at(static_cast<size_t>(type)).state = SpellEquipState::Equip;
    return spells;
}

std::vector<PlayerSpellInfor> WithBought(std::vector<PlayerSpellInfor> spells, SpellType type) {
    const bool hasEquipped = std::ranges::count(spells, SpellEquipState::Equip, &PlayerSpellInfor::state) > 0;
    spells.at(static_cast<size_t>(type)).state = hasEquipped ? SpellEquipState::Unlock : SpellEquipState::Equip;
    return spells;
}

}  // namespace ember

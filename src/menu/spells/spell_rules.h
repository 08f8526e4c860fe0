#pragma once

#include "core/save/save_records.h"

namespace ember {

/// The spells with that one equipped, in place of any other.
std::vector<PlayerSpellInfor> WithEquipped(std::vector<PlayerSpellInfor> spells, SpellType type);

/// The spells with that one unlocked, and also equipped if none was.
std::vector<PlayerSpellInfor> WithBought(std::vector<PlayerSpellInfor> spells, SpellType type);

}  // namespace ember

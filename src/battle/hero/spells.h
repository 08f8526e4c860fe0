#pragma once

#include "core/save/save_enums.h"

namespace ember {

class Player;

/// Runs a spell for that hero. The cool-down is the skill panel's business.
void CastSpell(SpellType spell, Player& hero);

/// Raises the hero's damage for a while by the mastery of that level, 1 or more, under its emblem.
void ShowExpert(Player& hero, int masteryLevel);

}  // namespace ember

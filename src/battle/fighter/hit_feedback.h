#pragma once

#include <string_view>

#include "core/pools/pool_key_types.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

// What is seen and heard where a hit lands, on a fighter or a turret. Each scatters a little about `hitPoint`.

namespace ember {

class Effect;
class Object;

/// Whether a blow's mark of this kind, a spark or a cut, is wanted at `at`: blows of one kind that land on one spot
/// within a few frames share one, and a kind shows eight at most. `kind` must last, as a name written in the code or
/// an enumeration's does.
bool FirstMarkOnSpot(std::string_view kind, Vec2 at);
/// The effect brings its sound; without one there is a plain thud. Blows on one spot share it, as above.
void ShowHitEffect(Vec2 hitPoint, EffectType type, float directionEffect);
/// Nothing for a damage of 0. Blows of one kind on one `target` in quick succession add up in one number.
void ShowDamageNumber(Object& target, Vec2 hitPoint, float damage, bool isCrit, Color tint);
Object& ShowFloatingText(Vec2 hitPoint, EffectType type);
/// An effect that holds for `seconds`, as the ice on a frozen fighter. Fighters of a crowd frozen on one spot at once
/// share one: the later ones only make it hold longer.
void HoldEffect(EffectType type, Vec2 at, Vec2 scale, float seconds);

}  // namespace ember

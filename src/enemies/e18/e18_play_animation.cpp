/*
 * Dresses up the inherited E1_PlayAnimation with this enemy's own hit effects and sounds, and
 * registers it with its size and skill speed; no event handling is added here.
 */
#include "enemies/e18/e18_play_animation.h"

#include "core/pools/effect_type.h"
#include "enemies/enemy_kit.h"

namespace ember {

E18_PlayAnimation::E18_PlayAnimation() {
    normalBox->effectType = EffectType::E_Slash3_Small;
    skillBox->effectType = EffectType::E_Slash3_Big;
    blow.sound = AudioType::e_da1;
    dashSound = AudioType::e_skillluot2;
    skillSound = AudioType::e_da2;
}

void RegisterE18() { RegisterKit<E18_PlayAnimation>({.family = 18, .size = {0.75f, 1.3f}, .moveOnSkill = 11}); }

}  // namespace ember

/*
 * Gives the hero tests short ways to hurt, equip, move and observe the hero on the field. The
 * helpers ask for Hero() anew on each call, so after a swap they act on the newcomer.
 */
#pragma once

#include "battle/hero/count_down_skill.h"
#include "battle/hero/get_input.h"
#include "battle/hero/player_play_animation.h"
#include "core/pools/effect_type.h"
#include "core/screen/resolution.h"
#include "support/game_test.h"

namespace ember {

/// For what all heroes share, tried on Yi.
class HeroTest : public GameTest {
protected:
    static void Hit(float damage, DamageState state = DamageState::None, float time = 0, float value = 0) {
        Hero().TakenDamage(damage, 1, EffectType::None, false, state, time, value);
    }
    // Deals exactly the health that is left, through the normal damage path, so a hero who is
    // immune at that moment survives it.
    static void Kill() { Hit(Hero().status.curHealth); }
    static float X() { return Hero().object.Position().x; }
    static float Height() { return Hero().object.Position().y - Resolution::Ins->groundY; }
    static std::string_view Playing() { return Hero().anim->skeleAnim->CurrentName(EntityPlayAnimation::mainTrack); }

    // Leaves at most this one spell equipped by setting all others to Unlock. It changes the save,
    // so call it before entering the arena.
    static void Equip(SpellType type) {
        std::vector<PlayerSpellInfor> spells = Save().playerSpell;
        for (PlayerSpellInfor& spell : spells) {
            spell.state = spell.spellType == type ? SpellEquipState::Equip : SpellEquipState::Unlock;
        }
        Save().SetPlayerSpell(spells);
    }

    /// How far the hero gets while the button is held for that long.
    float Walk(std::string_view button, float seconds) {
        const float from = X();
        game.Press(button);
        game.Wait(seconds);
        game.Release(button);
        game.Step();
        return X() - from;
    }
};

}  // namespace ember

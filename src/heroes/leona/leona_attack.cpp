/*
 * Adds Leona's marks to the ordinary hits: skills, blast and pillar leave one, and a normal attack
 * spends it.
 */
#include "heroes/leona/leona_attack.h"

#include "battle/enemy/enemy_manager.h"
#include "battle/hero/player_play_animation.h"
#include "core/screen/resolution.h"

namespace ember {

void Leona_Attack::Attack(Enemy& enemy, EffectType effect) {
    // The type is read at the hit, so the box shared with E marks during E and spends during a
    // normal attack.
    if (type != AttackType::A) {
        enemy.marks->AddLeonaImprint();
    } else if (enemy.marks->isHasImprint) {
        enemy.marks->DeleteLeonaImprint();
        damage *= kMarkFactor;
        p->driver->ShowKitEffect("mark_spent", enemy.hitPoint->Position());
    }
    PlayerAttack::Attack(enemy, effect);
}

void Leona_Exp::Attack(Enemy& enemy, EffectType effect) {
    enemy.marks->AddLeonaImprint();
    AreaStrike::Attack(enemy, effect);
}

void Leona_Ultimate::OnInstance(Player& hero) {
    Leona_Exp::OnInstance(hero);
    // Nearest to the hero, not to this object.
    const Enemy* target = GetNearestEnemy(EnemyManager::ins->enemies, hero.object);
    object.SetPosition({target ? target->object.Position().x : 0, Resolution::Ins->groundY});
}

}  // namespace ember

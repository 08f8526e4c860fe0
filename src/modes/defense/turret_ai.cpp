/*
 * Chooses a side turret's target among the enemies inside its trigger and shoots at it on a
 * cooldown. The trigger callbacks maintain the list and the current target, while Update only
 * starts the attack animation. The bullet leaves later, when that animation raises onFire and
 * Attack runs.
 */
#include "modes/defense/turret_ai.h"

#include "battle/enemy/enemy.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/services/audio_manager.h"
#include "modes/defense/turret.h"
#include "modes/defense/turret_bullet.h"
#include "modes/defense/turret_play_animation.h"

namespace ember {

void TurretAI::OnCreate() { turret_.anim->onFire.Add(this, &TurretAI::Attack); }

// Enabled again, the turret starts with no targets and may shoot at the first enemy without
// waiting.
void TurretAI::OnDisable() {
    targets_.clear();
    lastTarget = nullptr;
    timeCdAttackCount_ = 0;
}

void TurretAI::Update() {
    // The cooldown stands still during an attack, so an attack of 0.5 s and a cooldown of 0.9 s
    // give a shot about every 1.4 s. A falling turret is not idle either and starts no attack.
    if (!turret_.anim->IsIdle()) return;
    timeCdAttackCount_ -= DeltaTime();
    // The count goes on falling without a target, so an enemy that arrives after a lull is
    // attacked at once.
    if (!lastTarget || timeCdAttackCount_ > 0) return;
    timeCdAttackCount_ = timeCdAttack;
    // Kept apart from lastTarget, which may change before the animation reaches its shot.
    aimedAt_ = lastTarget;
    turret_.anim->PlayAttack();
}

void TurretAI::Attack() {
    AudioManager::instance->PlayAudio("turret_shot");
    PlayerObjPooler::ins->GetObject<TurretBullet>(PlayerCompositeType::TurretBullet, shootPoint_.Position())
        .SetTarget(aimedAt_, turret_.curDamage);
}

void TurretAI::OnTriggerEnter(Collider& other) {
    Enemy* enemy = EnemyOf(other);
    if (!enemy) return;
    targets_.emplace_back(enemy);
    if (!lastTarget) lastTarget = enemy;
}

void TurretAI::OnTriggerExit(Collider& other) {
    const Enemy* leaver = EnemyOf(other);
    // References that have gone null are dropped too, as ChangeTarget reads each entry's position
    // unchecked.
    std::erase_if(targets_, [&](const Ref<Enemy>& enemy) { return !enemy || enemy.Get() == leaver; });
    if (!lastTarget || lastTarget.Get() == leaver) ChangeTarget();
}

void TurretAI::ChangeTarget() {
    const auto nearest = std::ranges::min_element(targets_, {}, [this](const Ref<Enemy>& enemy) {
        return Distance(enemy->object.Position(), object.Position());
    });
    // With nobody left in range the target becomes null, and Update holds fire.
    lastTarget = nearest == targets_.end() ? nullptr : *nearest;
}

}  // namespace ember

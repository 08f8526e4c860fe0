/*
 * Carries a sweep from the end of its wind-up to idle. `PhunLua` moves the enemy to `SweepEnd`
 * over `timeFire` seconds and tests the target at each update; when the move is done, the flame
 * and its sound stop and the closing animation plays.
 */
#include "enemies/flame_sweeper.h"

#include "battle/enemy/enemy_hazard.h"
#include "engine/render/effect.h"

namespace ember {

void FlameSweeper::OnCompleteSkill() { index == kSweeper ? PhunLua() : EnemyController::OnCompleteSkill(); }

void FlameSweeper::PhunLua() {
    LoopSkill();
    flame->object.Show();
    Sound(AudioType::phunlua);
    action.MoveXTo(object, SweepEnd(), timeFire).OnUpdate([this] { CheckRange(); }).OnComplete([this] {
        flame->Stop();
        AudioManager::instance->StopAudio(AudioType::phunlua);
        CloseSkill();
    });
}

void FlameSweeper::CheckRange() {
    const EnemyAI& brain = *enemyInfor->ai;
    IHealth* victim = brain.TargetHealth();
    if (victim && IsInFlame(brain.TargetPosition() - object.Position())) AreaHit(*victim, kSkillFactor * Damage());
}

void FlameSweeper::CloseSkill() {
    Play(skill + "_3").onComplete = [this](TrackEntry&) { PlayIdle(); };
}

void FlameSweeper::Interrupt() {
    EnemyController::Interrupt();
    // Asked before the flame is hidden, since its being active is what tells that the sound may
    // still be playing.
    if (flame->object.ActiveSelf()) AudioManager::instance->StopAudio(AudioType::phunlua);
    flame->object.Hide();
}

}  // namespace ember

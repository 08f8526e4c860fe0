/*
 * Drops the crusher: one damage box, bound to the skeleton so that it follows the animation,
 * serves both the throw and the grind. Each cast sets the damage again, hides the sparks and plays
 * one clip; the clip's event starts sparks and shake, and its end releases the boss.
 */
#include "bosses/b2/b2_rear.h"

#include "battle/enemy/enemy_hazard.h"
#include "bosses/b2/b2_play_animation.h"
#include "core/pools/effect_type.h"
#include "engine/render/camera.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kThrowWindow = 0.3f, kThrowSeconds = 0.8f;
constexpr float kPaceInBossMode = 1.2f, kLifeSeconds = 2, kShake = 0.1f;

}  // namespace

B2_Rear::B2_Rear() {
    skeleAnim_ = object.Add<Skeleton>("bosses/b2/crusher");
    Object& box = object.AddChild("at");
    AddHazardTrigger(box, {});
    skeleAnim_->BindBox("at", box);
    at_ = box.Add<EnemyAttack>();
    at_->effectType = EffectType::B2_Skill4Impact;

    sparks_ = object.AddChild("sparks");
    sparks_->Add<Effect>("bosses/b2/b2#grind");
}

void B2_Rear::OnInstance(float damage, BossWait waiting) {
    at_->SetDamage(damage, DamageState::ThrownAway, kThrowSeconds);
    // The delay does not follow `timeScale`: in boss mode 0.3 s covers 0.36 s of the clip.
    DelayedCall(kThrowWindow, [this, damage] { at_->SetDamage(damage); });
    sparks_->Hide();

    TrackEntry& drop = skeleAnim_->SetAnimation(0, "s1", false);
    drop.timeScale = IsBossMode() ? kPaceInBossMode : 1;
    drop.onEvent = [this](TrackEntry&, const std::string&) {
        sparks_->Show();
        Camera::main->Shake(kShake);
    };
    drop.onComplete = [waiting](TrackEntry&) { waiting.Done(); };
    // On game time, or a pause would hide it before its animation has released the boss.
    Invoke(kLifeSeconds, [this] { object.Hide(); });
}

}  // namespace ember

/*
 * Turns hits on a turret into lost health, visible feedback and, at zero, its fall. Config has to
 * run first, since health starts at 0 and a hit before it would fell the turret at once.
 * TakenDamage then reports each change to the health display and calls the virtual TurretDestroy,
 * which the main turret extends to lose the fight.
 */
#include "modes/defense/turret.h"

#include "battle/fighter/hit_feedback.h"
#include "core/events/event_bus.h"
#include "core/screen/theme.h"
#include "engine/anim/skeleton.h"
#include "engine/render/camera.h"
#include "modes/defense/defense_data.h"
#include "modes/defense/defense_mode_controller.h"
#include "modes/defense/defense_mode_ui_controller.h"
#include "modes/defense/turret_play_animation.h"

namespace ember {
namespace {

constexpr float kAlphaSeconds = 0.5f;
constexpr float kLoseWait = 1;  // After the main turret has crumbled.
constexpr float kFallShake = 0.2f, kFallShakeSeconds = 1.2f;
constexpr Color kHitLight = theme::kEmber.WithAlpha(0.4f);

}  // namespace

void Turret::Config(const TurretInfor& infor) {
    // An alpha timer left from before would otherwise end a new alpha state early.
    CancelTimers();
    maxHealth = curHealth = static_cast<float>(infor.health);
    curDamage = static_cast<float>(infor.damage);
    isDestroy = isAlpha_ = false;
    anim->Clear();
    PostHealth();
}

void Turret::TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit, DamageState state, float,
                         float) {
    // This keeps TurretDestroy to one call per fall; Config lifts the bar again.
    if (isDestroy) return;
    // Clamping makes the test for 0 below exact: 30 health less a hit of 50 gives 0, not -20.
    curHealth = std::max(curHealth - damage, 0.f);
    anim->skeleAnim.Flash(kHitLight);
    ShowHitEffect(GetHitPoint(), type, directionEffect);
    ShowDamageNumber(object, GetHitPoint(), damage, isCrit, theme::kRed);
    if (state == DamageState::AlphaState) {
        // The flag is for callers of GetAlphaStatus; a hit taken meanwhile still costs health
        // here.
        isAlpha_ = true;
        DelayedCall(kAlphaSeconds, [this] { isAlpha_ = false; });
    }
    PostHealth();
    if (curHealth == 0) TurretDestroy();
}

void Turret::TurretDestroy() {
    isDestroy = true;
    anim->PlayDestroy();
    Camera::main->Shake(kFallShake, kFallShakeSeconds);
}

void Turret::PostHealth() const {
    DefenseModeUIController::ins->UpdateTurretHealth(turretType, {maxHealth, curHealth});
}

// The skin goes on before the base Config, whose Clear resets the pose and starts the loops with
// it already worn.
void MainTurret::Config(const TurretInfor& infor) {
    const std::string skin = MainTurretSkin(DefenseModeController::ins->curIndex);
    anim->skeleAnim.SetSkin(skin);
    DefenseModeUIController::ins->ChangeMainTurretAvt(skin);
    Turret::Config(infor);
}

void MainTurret::TurretDestroy() {
    Turret::TurretDestroy();
    Fight& fight = *Fight::ins;
    // The turret crumbles in any case, but the loss is announced only if the fight accepts it as
    // its outcome.
    if (!fight.Decide(Outcome::Loss)) return;
    // The timer is the fight's because the turret hides itself when its animation ends, a second
    // before this fires: a fall of 1.5 s posts the event at 2.5 s.
    fight.Timers().DelayedCall(anim->DestroySeconds() + kLoseWait, [] { PostEvent<EventID::OnLoseDefenseMode>(); });
}

}  // namespace ember

/*
 * Keeps Pyke's grey health and decides whether a hit lands. AdmitHit either stores part of the
 * damage or, under the camouflage, rolls for a dodge. The kit starts the conversion when the
 * camouflage begins and discards the rest when it ends, and each of these changes is passed on to
 * the gauge.
 */
#include "heroes/pyke/pyke.h"

#include "battle/hud/on_play_manager.h"
#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "heroes/pyke/pyke_play_animation.h"

namespace ember {
namespace {

constexpr float kMissRiseMin = 0.2f, kMissRiseMax = 0.5f;
constexpr float kMissDrift = 0.2f;

}  // namespace

void Pyke::OnCreate() {
    Player::OnCreate();
    kit = object.Get<Pyke_PlayAnimation>();
}

void Pyke::Config(const BasePlayerData& data) {
    Player::Config(data);
    // Stopped before the reset, because a running conversion would write its own grey value back
    // at its next tick.
    changeHealthCT_.Stop();
    curMauAo = 0;
}

void Pyke::OnEnable() { UpdateMauAo(); }

bool Pyke::AdmitHit(float damage) {
    // Grey health grows only outside the camouflage: a hit of 40 adds 20. W's opening still counts
    // as outside, since isOnSkill2 is set when that clip completes.
    if (!kit->isOnSkill2) {
        curMauAo += kGreyShare * damage;
        return true;
    }
    if (Rng().Value() < kDodgeChance) {
        ShowMiss();
        return false;
    }
    // A hit that finds him ends the camouflage, and none of it is kept.
    kit->EndSkill2();
    return true;
}

void Pyke::TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit, DamageState state, float time,
                       float directionOrValue) {
    Player::TakenDamage(damage, directionEffect, type, isCrit, state, time, directionOrValue);
    UpdateMauAo();
}

void Pyke::ShowMiss() const {
    Random& random = Rng();
    const Vec2 at =
        GetHitPoint() + Vec2{random.Range(-kMissDrift, kMissDrift), random.Range(kMissRiseMin, kMissRiseMax)};
    EffectPooler::ins->GetObject(EffectType::Miss_txt, at);
}

void Pyke::ConvertMauAo_MauThat() {
    changeHealthCT_.Stop();
    changeHealthCT_ = StartRoutine(ChangeVirtualHealth());
}

Routine Pyke::ChangeVirtualHealth() {
    // Every tick works from this starting amount. With 20 grey, each of the ten ticks heals 1 and
    // removes 2, so 10 health comes back and the grey ends at 0. The first tick is immediate and
    // the last comes after 9 * 0.5 = 4.5 seconds, within the 5 of the camouflage.
    const float grey = curMauAo;
    for (int tick = 1; tick <= kConversionTicks; ++tick) {
        AddHealth(kHealPerTick * grey);
        curMauAo = grey * (1 - static_cast<float>(tick) / kConversionTicks);
        UpdateMauAo();
        if (tick < kConversionTicks) co_await Seconds{kConversionInterval};
    }
}

void Pyke::StopChangeVirtualHealth() {
    changeHealthCT_.Stop();
    curMauAo = 0;
    UpdateMauAo();
}

void Pyke::UpdateMauAo() const {
    // The gauge belongs to the hero on the field.
    if (!OnPlayManager::Ins || !object.IsActive()) return;
    OnPlayManager::Ins->ShowPykeMauAo({status.maxHealth, status.curHealth + curMauAo});
}

}  // namespace ember

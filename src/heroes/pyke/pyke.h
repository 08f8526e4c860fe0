#pragma once

#include "battle/hero/player.h"
#include "engine/time/routine.h"

namespace ember {

class Pyke_PlayAnimation;

/// Pyke as a fighter. Half of every hit he takes is kept as grey health, which W turns half back into health; while
/// W hides him he dodges nine hits in ten, and the tenth ends W and the grey health with it.
class Pyke final : public Player {
public:
    static constexpr float kGreyShare = 0.5f;  ///< Of each hit, kept as grey health.
    static constexpr float kDodgeChance = 0.9f;
    static constexpr int kConversionTicks = 10;
    static constexpr float kConversionInterval = 0.5f;
    static constexpr float kHealPerTick = 0.05f;  ///< Of the grey health at the start, so half comes back.

    float curMauAo = 0;  ///< The grey health.
    Ref<Pyke_PlayAnimation> kit;

    void Config(const BasePlayerData& data) override;

    /// Turns the grey health back into health over ten ticks, replacing a conversion that runs.
    void ConvertMauAo_MauThat();
    /// Stops the conversion and loses what grey health is left.
    void StopChangeVirtualHealth();
    /// The gauge shows health and grey health together.
    void UpdateMauAo() const;

    void TakenDamage(float damage, float directionEffect, EffectType type, bool isCrit = false,
                     DamageState state = DamageState::None, float time = 0, float directionOrValue = 0) override;

    void OnCreate() override;
    void OnEnable() override;

protected:
    bool AdmitHit(float damage) override;

private:
    Routine ChangeVirtualHealth();
    void ShowMiss() const;

    RoutineHandle changeHealthCT_;
};

}  // namespace ember

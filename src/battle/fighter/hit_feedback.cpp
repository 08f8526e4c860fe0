#include "battle/fighter/hit_feedback.h"

#include "battle/fighter/damage_text.h"
#include "core/pools/poolers.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

constexpr float kHitEffectSeconds = 0.6f;
constexpr float kScatter = 0.2f;
constexpr float kTextRiseMin = 0.2f, kTextRiseMax = 0.5f;

float Scatter() { return Rng().Range(-kScatter, kScatter); }

}  // namespace

void ShowHitEffect(Vec2 hitPoint, EffectType type, float directionEffect) {
    if (type == EffectType::None) return AudioManager::instance->PlayAudio("hit");
    Object& effect = EffectPooler::ins->GetObject(type, hitPoint + Vec2{Scatter(), Scatter()});
    effect.SetLocalScale({directionEffect, 1});
    EffectPooler::ins->ReturnPool(effect, kHitEffectSeconds);
}

void ShowDamageNumber(Vec2 hitPoint, float damage, bool isCrit, Color tint) {
    if (damage == 0) return;
    if (isCrit) AudioManager::instance->PlayAudio("hit_crit");
    Object& number = ShowFloatingText(hitPoint, isCrit ? EffectType::CritDamageText : EffectType::DamageTxt);
    number.Get<DamageText>().SetUp(damage, tint);
}

Object& ShowFloatingText(Vec2 hitPoint, EffectType type) {
    const Vec2 offset{Scatter(), Rng().Range(kTextRiseMin, kTextRiseMax)};
    return EffectPooler::ins->GetObject(type, DamageText::ClearSpot(hitPoint + offset));
}

}  // namespace ember

/*
 * Keeps the marks that hang on an enemy and deals the damage that some of them lead to. The kinds
 * share one visible object, p1_, so wearing a mark returns the one before it, while counts and
 * flags are kept per kind. Stacks burst after a delay, banked damage waits for DamageZedmark, and
 * the Ire mark runs out by itself.
 */
#include "battle/enemy/enemy_marks.h"

#include "battle/enemy/enemy.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

constexpr int kStacksToBurst = 3;
constexpr float kBurstDelay = 0.3f;
constexpr float kFioraChance = 0.2f;
constexpr Vec2 kImprintOffset{0, -0.2f};  // From the hit point.
constexpr float kZedShare = 0.5f;
constexpr float kIreSeconds = 5;

}  // namespace

Object& EnemyMarks::Wear(PlayerCompositeType type, Vec2 position) {
    p1_.Return();
    Object& mark = PlayerObjPooler::ins->GetObject(type, position);
    mark.SetParent(&object);
    mark.SetLocalScale(1);
    p1_ = mark;
    return mark;
}

void EnemyMarks::AddEkkoOrVayneImprint(float damage, PlayerCompositeType type, bool isEkko) {
    // A full count blocks further stacks until Burst sets it back to 0. The three calls before
    // that pass 0, 1 and 2 to SetUp, and the third starts the burst.
    if (imprint == kStacksToBurst || enemy_.isDeath) return;
    if (imprint == 0 || !p1_) Wear(type, enemy_.downPos->Position());
    p1_->Get<IStackedMark>().SetUp(imprint++);
    if (imprint < kStacksToBurst) return;

    const EffectType effect = isEkko ? EffectType::Ekko_PassiveEXP : EffectType::Vayne_DauAnExp;
    DelayedCall(kBurstDelay, [=, this] { Burst(damage, effect); });
}

void EnemyMarks::Burst(float damage, EffectType effect) {
    EffectPooler::ins->GetObject(effect, enemy_.hitPoint->Position());
    enemy_.CreateDamageTxt(damage, false);
    // An enemy that died during the delay still shows the effect and the number, but takes no
    // damage.
    if (enemy_.isDeath) return;
    p1_.Return();
    // Reset before the damage is dealt, so that a stack added in the course of it counts from 0.
    imprint = 0;
    enemy_.NormalDamage(damage);
}

void EnemyMarks::AddImprint(PlayerCompositeType type) {
    if (enemy_.isDeath) return;
    isHasImprint = true;
    Wear(type, enemy_.hitPoint->Position() + kImprintOffset);
}

void EnemyMarks::DeleteImprint() {
    isHasImprint = false;
    p1_.Return();
}

void EnemyMarks::AddFioraImprint() { AddImprint(PlayerCompositeType::Fiora_DauAn); }

void EnemyMarks::CheckFioraImprint() {
    if (Rng().Chance(kFioraChance) && !isHasImprint) AddFioraImprint();
}

void EnemyMarks::AddLeonaImprint() {
    if (!isHasImprint) AddImprint(PlayerCompositeType::Leona_DauAn);
}

void EnemyMarks::AddZedMark() {
    zedMarkDamage = 0;
    isHasZedMark = true;
    Wear(PlayerCompositeType::Zed_Mark, enemy_.topPos->Position()).Get<IDeathMark>().OnInstance(enemy_);
}

void EnemyMarks::BankForZed(float damage) {
    // Hits of 40 and 60 under the mark bank 50.
    if (isHasZedMark) zedMarkDamage += kZedShare * damage;
}

void EnemyMarks::DamageZedmark() {
    AudioManager::instance->PlayAudio(AudioType::zed_nodameskill4);
    // Lowered before the damage is dealt, so that this blow cannot be banked in its turn.
    isHasZedMark = false;
    enemy_.TakenDamage(std::exchange(zedMarkDamage, 0.f), 1, EffectType::None);
}

void EnemyMarks::AddIreImprint() {
    if (enemy_.isDeath) return;
    // Renewing the mark restarts its five seconds; the old timer would take the new mark off
    // early.
    ire_ImprintCT_.Kill();
    isHasIreDauAn = true;
    Wear(PlayerCompositeType::Ire_DauAn, enemy_.topPos->Position());
    ire_ImprintCT_ = Invoke(kIreSeconds, [this] { Clear_IreImprint(); });
}

void EnemyMarks::Clear_IreImprint() {
    ire_ImprintCT_.Kill();
    // With the flag already down p1_ is left alone, as it may hold a mark of another kind.
    if (std::exchange(isHasIreDauAn, false)) p1_.Return();
}

void EnemyMarks::HideImprint() {
    if (imprint != 0) p1_.Return();
}

void EnemyMarks::DisableImprint() {
    CancelTimers();
    p1_.Return();
    imprint = 0;
    zedMarkDamage = 0;
    isHasImprint = isHasZedMark = isHasIreDauAn = false;
}

}  // namespace ember

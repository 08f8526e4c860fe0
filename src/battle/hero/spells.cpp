/*
 * Applies a hero's spell at once. `CastSpell` picks the effect by type, and the helpers either act
 * on the hero himself or go through the living enemies on the manager's list. `ShowExpert` is a
 * separate entry that raises the hero's damage for a set time and marks it with an emblem and a
 * glow.
 */
#include "battle/hero/spells.h"

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/hero/player.h"
#include "battle/hero/player_play_animation.h"
#include "battle/hero/thong_thao_item.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/services/audio_manager.h"
#include "core/tables/tables.h"

namespace ember {
namespace {

constexpr float kFlashDistance = 4;
constexpr float kHealShare = 0.1f;
constexpr float kSmiteFactor = 3;
constexpr Vec2 kEmblemOffset{0, 1.2f};

void PlayFlash(Player& hero) {
    EffectPooler::ins->GetObject(EffectType::FlashFx, hero.object.Position());
    hero.KillKnockBackTween();  // A running push would drag him straight back.
    hero.WarpTo(hero.object.Position().x + hero.Facing() * kFlashDistance);
}

void PlayHealth(Player& hero) {
    EffectPooler::ins->GetObject(EffectType::HealthFx, hero.object.Position());
    // A tenth of the maximum, whatever is left: 200 for a hero whose maximum is 2000.
    hero.AddHealth(hero.status.maxHealth * kHealShare);
}

void PlayCleanse(Player& hero) {
    EffectPooler::ins->GetObject(EffectType::CleanseFx, hero.GetHitPoint());
    hero.driver->Cleanse();
}

void PlaySmite(Enemy& enemy, const Player& hero) {
    // Normal enemies are passed over, so with only those on the field the spell does nothing. Any
    // other kind is hit for three times the hero's damage, 300 at a damage of 100.
    if (enemy.kind == EnemyKind::Normal) return;
    EffectPooler::ins->GetObject(EffectType::SmiteFx, enemy.downPos->Position());
    enemy.TakenDamage(hero.status.damage * kSmiteFactor, 1, EffectType::None);
}

void ForEachEnemy(const std::function<void(Enemy&)>& action) {
    for (const auto& enemy : EnemyManager::ins->GetAllEnemy()) {
        // The list can hold empty entries and enemies already dead, so actions may rely on a live
        // one.
        if (enemy && !enemy->isDeath) action(*enemy);
    }
}

}  // namespace

void CastSpell(SpellType spell, Player& hero) {
    // The one check for a dead hero; the helpers rely on it.
    if (hero.isDeath) return;
    switch (spell) {
        case SpellType::Flash: return PlayFlash(hero);
        case SpellType::Ignite: return ForEachEnemy(&Enemy::AddIgnite);
        case SpellType::Exhaust: return ForEachEnemy(&Enemy::AddExhaust);
        case SpellType::Cleanse: return PlayCleanse(hero);
        case SpellType::Heal: return PlayHealth(hero);
        case SpellType::Smite: return ForEachEnemy([&](Enemy& enemy) { PlaySmite(enemy, hero); });
    }
}

void ShowExpert(Player& hero, int masteryLevel) {
    auto& emblem =
        PlayerObjPooler::ins->GetObject<ThongThaoItem>(PlayerCompositeType::Expert, hero.GetHitPoint() + kEmblemOffset);
    emblem.object.SetParent(&hero.object);
    emblem.OnInstance(masteryLevel);
    AudioManager::instance->PlayAudio("buff");

    const ThongThaoData& mastery = ShippedTables().expertData;
    // Levels count from 1 and the table from 0, so level 3 reads entry 2. `addDamage` is a share
    // on top of the whole: 0.2 gives a factor of 1.2.
    hero.Buff(hero.status.damage, 1 + mastery.data.at(masteryLevel - 1).addDamage, mastery.timeBuff);
    // The emblem is gone in a moment; the glow lasts as the strength does.
    hero.empowered->Show();
    hero.DelayedCall(mastery.timeBuff, [&hero] { hero.empowered->Hide(); });
}

}  // namespace ember

/*
 * Keeps the roster of enemies in step with the fight's events and applies fight-wide changes to
 * it, such as halting, retargeting and clearing. Sweeps run over the copy from GetAllEnemy, so an
 * action may alter the roster meanwhile. Enemies other than normal ones are also listed in
 * unpooled_, which a death does not shorten, so that the final clear can still destroy them. After
 * each step it also decides which normal enemies are drawn in full detail.
 */
#include "battle/enemy/enemy_manager.h"

#include "battle/enemy/enemy_ai.h"
#include "battle/fighter/entity_play_animation.h"
#include "battle/fighter/fight.h"
#include "battle/hero/player_manager.h"
#include "core/events/event_bus.h"
#include "core/tables/tables.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

constexpr float kBossLingers = 0.3f;

void StandDown(Enemy& enemy) { enemy.ai->Hold(BrainHold::Roster, true); }

void Triumph(Enemy& enemy) {
    StandDown(enemy);
    enemy.marks->HideImprint();
    enemy.object.Get<EnemyPlayAnimation>().PlayWinAnim();
}

// Only the Roster hold is let go here. A brain also held for a reaction or an entrance stays still
// until those end.
void FaceNewHero(Enemy& enemy) {
    enemy.marks->DisableImprint();
    enemy.ai->Hold(BrainHold::Roster, false);
}

}  // namespace

EnemyManager::EnemyManager()
    : enemyData(ShippedTables().enemyData),
      miniBossData(ShippedTables().miniBossData),
      bossData(ShippedTables().bossData),
      baseBossModeData(ShippedTables().baseBossModeData) {
    ins = this;
}

void EnemyManager::OnCreate() {
    using enum EventID;
    RegisterListener<OnEnemySpawn>(this, [this](Enemy& enemy) { Enlist(enemy); });
    RegisterListener<OnEnemyDie>(this, [this](Enemy& enemy) { Strike(enemy); });
    RegisterListener(
        this, {OnWinCampaignMode, OnWinBossMode, OnShowMainMenu, OnLoseTryGame, OnLoseCampaignMode, OnLoseDefenseMode},
        [this] { HideAllEnemy(); });
    // The delayed clear is kept in pendingClear_, so that a new spawn or fight load can bring it
    // forward.
    RegisterListener<OnLoseBossMode>(this,
                                     [this] { pendingClear_ = DelayedCall(kBossLingers, [this] { HideAllEnemy(); }); });
    RegisterListener<OnDisableOnLose>(this, [this] { ForEach(Triumph); });
    RegisterListener<OnStopEnemy>(this, [this] { ForEach(StandDown); });
    RegisterListener<OnSwapHero>(this, [this] { ForEach(FaceNewHero); });
    RegisterListener<OnHeroDead>(this, [this] { ForEach([](Enemy& enemy) { enemy.marks->ClearOnDead(); }); });

    // A retry may come sooner than the last boss has gone.
    OnEveryFightLoad(*this, [this](GameMode) { pendingClear_.Complete(); });
}

void EnemyManager::LateUpdate() {
    // A figure's rim costs its whole area again, and so does the flash of its own-coloured parts. In a pile of enemies
    // they mark those at the hero; behind them, a line of light along each edge is lost among the rest, and the
    // flash of their tinted parts still tells of a blow. Bosses and mini bosses keep both.
    std::vector<Skeleton*>& crowd = crowdOrder_;
    crowd.clear();
    for (const Ref<Enemy>& enemy : enemies) {
        Skeleton* skeleton = enemy && enemy->anim ? enemy->anim->skeleAnim.Get() : nullptr;
        if (skeleton && enemy->kind == EnemyKind::Normal) crowd.push_back(skeleton);
    }
    // With no hero to be near, none is left plain.
    const Player* hero = PlayerManager::ins ? PlayerManager::ins->p.Get() : nullptr;
    // Four or fewer are left as they are, which also keeps the partition point below inside the
    // list.
    const bool thinned = hero && crowd.size() > kDetailedInCrowd;
    if (thinned) {
        const float heroX = hero->object.Position().x;
        // This only partitions: the nearest four come first, in no set order, which is all the
        // loop below needs. Distances 9, 1, 5, 2, 7, 3 put 1, 2, 3 and 5 in front.
        std::ranges::nth_element(crowd, crowd.begin() + kDetailedInCrowd, {}, [heroX](const Skeleton* skeleton) {
            return std::abs(skeleton->object.Position().x - heroX);
        });
    }
    // Written for the whole crowd, not just the plain ones, so that an enemy gets its detail back
    // once it comes near or the crowd shrinks.
    for (size_t i = 0; i < crowd.size(); ++i) crowd[i]->detailed = !thinned || i < kDetailedInCrowd;
}

void EnemyManager::Enlist(Enemy& enemy) {
    // A clear still waiting has to run before the newcomer is listed, or it would sweep that one
    // away as well.
    pendingClear_.Complete();
    if (std::ranges::count(enemies, Ref(enemy)) > 0) return;
    enemies.push_back(enemy);
    if (enemy.kind != EnemyKind::Normal) unpooled_.push_back(enemy);
}

void EnemyManager::Strike(Enemy& enemy) { std::erase(enemies, Ref(enemy)); }

std::vector<Ref<Enemy>> EnemyManager::GetAllEnemy() const {
    std::vector<Ref<Enemy>> live = enemies;
    std::erase_if(live, [](const Ref<Enemy>& enemy) { return !enemy || !enemy->object.IsActive(); });
    return live;
}

const EnemyInfor& EnemyManager::DrawVariant(std::string_view id) const {
    const auto family = enemyData.Family(id);
    if (family.empty()) Fatal("The enemy table has no family {}", id);
    return *Rng().Pick(family);
}

void EnemyManager::ForEach(void (*action)(Enemy&)) const {
    for (const auto& enemy : GetAllEnemy()) action(*enemy);
}

void EnemyManager::ChangeTarget(Object& newTarget) {
    for (const auto& enemy : GetAllEnemy()) enemy->ai->p = newTarget;
}

void EnemyManager::HideAllEnemy() {
    // A clear made now replaces the delayed one, which could otherwise fire into the next fight.
    pendingClear_.Kill();
    // Hiding comes before the list is emptied, because ForEach takes its enemies from that list.
    ForEach([](Enemy& enemy) { enemy.object.Hide(); });
    enemies.clear();
    // The list is emptied before the first Destroy, so nothing that follows from it can disturb
    // the loop. Entries may already be null.
    for (const auto& enemy : std::exchange(unpooled_, {})) {
        if (enemy) enemy->object.Destroy();
    }
}

// Skips null entries but not hidden enemies, so pass the result of GetAllEnemy when only active
// ones should count.
Enemy* GetNearestEnemy(std::span<const Ref<Enemy>> enemies, const Object& from, std::span<const Ref<Enemy>> ignored) {
    const auto distance = [&](const Enemy& enemy) { return std::abs(enemy.object.Position().x - from.Position().x); };
    Enemy* nearest = nullptr;
    for (const auto& enemy : enemies) {
        if (!enemy || std::ranges::count(ignored, enemy) > 0) continue;
        if (!nearest || distance(*enemy) < distance(*nearest)) nearest = enemy.Get();
    }
    return nearest;
}

}  // namespace ember

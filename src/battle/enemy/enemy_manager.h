#pragma once

#include <span>
#include <vector>

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_services.h"
#include "core/tables/enemy_tables.h"

namespace ember {

class Skeleton;

/// The roster of live enemies, kept from the spawn and death events. It stops and retargets them all, and clears the
/// field when a fight ends.
class EnemyManager final : public Component {
public:
    static inline Ref<EnemyManager> ins;

    EnemyManager();

    const EnemyData& enemyData;
    const EnemyData& miniBossData;
    const BossData& bossData;
    const BaseBossModeData& baseBossModeData;

    // The campaign's and the defense mode's controllers put themselves here.
    Ref<IReinforcements> reinforcements;
    Ref<IDefenseField> defenseField;

    /// In spawn order. A hit may take an enemy off it: to strike them all, go through `GetAllEnemy`.
    std::vector<Ref<Enemy>> enemies;

    /// A copy of the live enemies, mini bosses and bosses.
    std::vector<Ref<Enemy>> GetAllEnemy() const;

    /// A random variant of the family `id` ("E4"). Fatal for an unknown family.
    const EnemyInfor& DrawVariant(std::string_view id) const;

    void Enlist(Enemy& enemy);
    /// Takes it off the roster.
    void Strike(Enemy& enemy);

    /// Sends every live enemy after a decoy, or back after the hero.
    void ChangeTarget(Object& newTarget);
    /// Clears the field: regular enemies go back to their pool, and the others, even the dying, are destroyed.
    void HideAllEnemy();

    void OnCreate() override;
    /// In a crowd, only the enemies nearest the hero keep the light along their edges and their full flash.
    static constexpr size_t kDetailedInCrowd = 4;
    void LateUpdate() override;

private:
    void ForEach(void (*action)(Enemy&)) const;

    std::vector<Ref<Enemy>> unpooled_;
    std::vector<Skeleton*> crowdOrder_;  // Kept, so that sorting the crowd makes nothing in a frame.
    Tween pendingClear_;
};

/// The enemy nearest along x, the earlier of two that are as near; null when none is left.
Enemy* GetNearestEnemy(std::span<const Ref<Enemy>> enemies, const Object& from,
                       std::span<const Ref<Enemy>> ignored = {});

}  // namespace ember

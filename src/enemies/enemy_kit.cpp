/*
 * Turns the rows of the enemy tables into templates that build complete fighters. `RegisterKit`
 * walks a family's regular rows and then its mini boss rows, and `KitTemplate` makes for each a
 * function that assembles the body, adds the kit's parts and sets them up from the row.
 */
#include "enemies/enemy_kit.h"

#include <fmt/core.h>

#include "battle/enemy/enemy_template.h"
#include "core/pools/enemy_type.h"
#include "core/tables/tables.h"

namespace ember {
namespace {

// Eager enough that a fight does not wait for them, and never the same plain blow for long.
constexpr float kChaseFromAfar = 0.75f, kChaseWhenSeen = 0.65f, kSkillBonus = 0.15f;

void SetTemper(EnemyAI& brain, const EnemyInfor& row) {
    brain.minTimeNormalCD = row.attackCountDownMin;
    brain.maxTimeNormalCD = row.attackCountDownMax;
    brain.timeSkillCD = row.skillTimeCountDown;
    brain.percentSkill = row.percentSkill;
    brain.addPercentSkill = kSkillBonus;
    brain.far_MoveToPlayerPercent = kChaseFromAfar;
    brain.see_MoveToPlayerPercent = kChaseWhenSeen;
}

/// Without a variant, the mini boss's.
Template KitTemplate(const EnemyKit& kit, KitParts addParts, const EnemyInfor& row, std::optional<int> variant) {
    // Captures by value, `kit` and `row` included, so the template does not lean on the caller's
    // references when it runs later.
    return [=](Object& object) {
        Enemy& enemy = variant ? object.Add<Enemy>() : object.Add<MiniBoss>();
        const std::string rig = variant ? fmt::format("enemies/e{0}/e{0}_{1}", kit.family, *variant + 1)
                                        : fmt::format("enemies/e{0}/mb{0}", kit.family);
        AssembleEnemy(enemy, {rig, kit.size, variant ? 1 : kit.miniBossScale, kit.flies});
        enemy.status.moveOnSkill = kit.moveOnSkill;
        enemy.status.moveOnNearSkill = kit.moveOnNearSkill;

        // The body comes first because the controller's constructor already reads it. Only after
        // this call are there a controller and a brain to set up.
        addParts(object);
        auto& controller = object.Get<EnemyController>();
        controller.SetFamily(kit.family);
        controller.index = variant.value_or(0);
        SetTemper(object.Get<EnemyAI>(), row);
    };
}

}  // namespace

void RegisterKit(const EnemyKit& kit, KitParts addParts) {
    // Variants are numbered by the order of the rows, so moving a row changes its rig and its
    // skill.
    int variant = 0;
    for (const EnemyInfor* row : ShippedTables().enemyData.Family(fmt::format("E{}", kit.family))) {
        Templates::Add(row->type, KitTemplate(kit, addParts, *row, variant++));
    }
    for (const EnemyInfor* row : ShippedTables().miniBossData.Family(fmt::format("MB{}", kit.family))) {
        Templates::Add(row->name, KitTemplate(kit, addParts, *row, std::nullopt));
    }
}

}  // namespace ember

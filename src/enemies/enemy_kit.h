#pragma once

#include "enemies/enemy_controller.h"

namespace ember {

/// What the templates of one family's variants and of its mini boss have in common.
struct EnemyKit {
    int family;
    /// The width and height of what heroes can hit, in units.
    Vec2 size{0.6f, 1.5f};
    bool flies = false;
    float miniBossScale = 1.35f;
    /// The speeds of its skill's dash or leap.
    float moveOnSkill = 0;
    float moveOnNearSkill = 0;
};

/// Adds a kit's controller and brain to a fighter that already has its body.
using KitParts = void (*)(Object&);

void RegisterKit(const EnemyKit& kit, KitParts addParts);

/// Registers a template for each of the family's rows in the enemy tables. For family 4, the variant "E4_2" has the
/// rig "enemies/e4/e4_2" and `index` 1, and the mini boss "MB4" the rig "enemies/e4/mb4".
template <std::derived_from<EnemyController> Controller, std::derived_from<EnemyAI> Brain = EnemyAI>
void RegisterKit(const EnemyKit& kit) {
    RegisterKit(kit, [](Object& object) {
        object.Add<Controller>();
        object.Add<Brain>();
    });
}

}  // namespace ember

#pragma once

#include "battle/enemy/boss.h"
#include "battle/enemy/enemy_template.h"
#include "core/pools/pool_key_types.h"
#include "core/pools/templates.h"

namespace ember {

/// Adds the template of the boss whose table row has that id. `size` is what heroes can hit, in units.
template <class Driver, class Brain>
void RegisterBoss(const char* bossID, Vec2 size) {
    Templates::Add(bossID, [=](Object& object) {
        auto& boss = object.Add<Boss>(bossID);
        AssembleEnemy(boss, {.rig = boss.data.infor.skeleAsset, .size = size, .flies = true});
        object.Add<Driver>();
        object.Add<Brain>();
    });
}

/// Adds the template of a skill object whose component builds all the rest.
template <class SkillObject>
void RegisterSkillObject(EnemyObjType key, auto... arguments) {
    Templates::Add(key, [=](Object& object) { object.Add<SkillObject>(arguments...); });
}

}  // namespace ember

#pragma once

#include <string>

#include "engine/base/math.h"

namespace ember {

class Enemy;

/// The body of an enemy, mini boss or boss.
struct EnemyFigure {
    std::string rig;
    /// The width and height of what heroes can hit, in units, before `scale`. It stands on the object's origin.
    Vec2 size{0.6f, 1.5f};
    float scale = 1;
    /// Neither gravity nor the ground acts on it.
    bool flies = false;
};

/// Gives a newly added fighter its skeleton, body, colliders, anchors, marks and bar. The driver and the brain
/// are added after it.
void AssembleEnemy(Enemy& enemy, const EnemyFigure& figure);

}  // namespace ember

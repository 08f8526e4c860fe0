#pragma once

#include <string_view>

#include "engine/physics/collider.h"

/// What a contact tells the other object by.
namespace ember::Tags {

inline constexpr std::string_view PLAYER = "Player";  ///< Has an `IHealth` in its parents: a hero or a turret.
inline constexpr std::string_view ENEMY = "Enemy";    ///< Has an `Enemy` in its parents.
inline constexpr std::string_view GROUND = "Ground";
inline constexpr std::string_view ENEMY_BULLET = "EnemyBullet";
inline constexpr std::string_view U_SUNG = "USung";  ///< Is an `IEnemy`; lies on the enemy layer.

}  // namespace ember::Tags

/// Collision layers. Fighters pass through one another: only the ground blocks them.
namespace ember::Layers {

inline constexpr LayerMask kGround = 1 << 0;
inline constexpr LayerMask kPlayer = 1 << 1;       ///< Where heroes and turrets can be hit.
inline constexpr LayerMask kEnemy = 1 << 2;        ///< Where enemies can be hit.
inline constexpr LayerMask kHeroAttack = 1 << 3;   ///< Hit-boxes and skill objects of heroes.
inline constexpr LayerMask kEnemyAttack = 1 << 4;  ///< Hit-boxes, projectiles and hazards of enemies.
inline constexpr LayerMask kFeet = 1 << 5;         ///< Solids that stand on the ground and cannot be hit.

}  // namespace ember::Layers

#pragma once

/// Sorting orders on the field. The land lies below all of these, and effects at 50, between fighters and bars.
namespace ember::DrawOrder {

inline constexpr int kTurret = 1;
inline constexpr int kBoss = 5, kMiniBoss = 10, kEnemy = 15;  ///< The big behind the small.
inline constexpr int kHero = 20;  ///< Enemies stay below, so that the player never loses sight of him.
inline constexpr int kSkillObject = 30;
inline constexpr int kHealthBar = 60;
inline constexpr int kFloatingText = 100;

}  // namespace ember::DrawOrder

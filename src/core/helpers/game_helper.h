#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Skeleton;

/// Small rules that the fight and the menus share.
namespace GameHelper {

inline bool IsCrit(float crit) { return Rng().Chance(crit); }

/// Eases the time scale down to a fifth, holds it for `timeSlow` real seconds and eases it back. Whoever cancels
/// `owner`'s timers in between must reset the time scale.
void SlowMotion(TimerOwner& owner, float timeSlow);

/// Fades the figure from `startA`, set at once, to `endA`. The skeleton owns the tween.
Tween SkeletonAlpha(Skeleton& skeleton, float startA, float endA, float duration);

/// "mm:ss", without the whole hours.
std::string ConvertSecondToMin(int seconds);

/// With exactly one decimal.
std::string GetFloatWithOneBehind(float value);

/// Lays a stored path out from where `start` stands, mirrored when `direction` is -1.
std::vector<Vec2> ConvertPathToPath(const Object& start, std::span<const Vec2> path, float direction);

}  // namespace GameHelper
}  // namespace ember

/*
 * Holds stateless helpers for time, fading, text and paths.
 */
#include "core/helpers/game_helper.h"

#include <fmt/core.h>

#include "engine/anim/skeleton.h"

namespace ember::GameHelper {
namespace {

constexpr float kSlowTimeScale = 0.2f;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

}  // namespace

void SlowMotion(TimerOwner& owner, float timeSlow) {
    const float easing = timeSlow / 2;
    // For a `timeSlow` of 1 this takes 2 real seconds: 0.5 down, 1 held, 0.5 back. Without real
    // time the sequence would be stretched by the very scale it sets.
    owner.StartSequence()
        .Append(owner.TweenValue(1.f, kSlowTimeScale, easing, SetTimeScale))
        .AppendInterval(timeSlow)
        .Append(owner.TweenValue(kSlowTimeScale, 1.f, easing, SetTimeScale))
        .SetRealTime();
}

Tween SkeletonAlpha(Skeleton& skeleton, float startA, float endA, float duration) {
    skeleton.SetAlpha(startA);
    return skeleton.TweenField(skeleton, skeleton.color.a, endA, duration);
}

std::string ConvertSecondToMin(int seconds) {
    // 3725 seconds are 62 minutes and 5 seconds, which gives "02:05".
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute % kMinutesPerHour, seconds % kSecondsPerMinute);
}

std::string GetFloatWithOneBehind(float value) { return fmt::format("{:.1f}", value); }

std::vector<Vec2> ConvertPathToPath(const Object& start, std::span<const Vec2> path, float direction) {
    std::vector<Vec2> points;
    // From (10, 0), an offset of (2, 1) with direction -1 lands on (8, 1).
    for (const Vec2 offset : path) points.push_back(start.Position() + Vec2(offset.x * direction, offset.y));
    return points;
}

}  // namespace ember::GameHelper

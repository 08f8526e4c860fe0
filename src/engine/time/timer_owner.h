#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace ember {

class Object;

/// Whether an object on a path keeps its rotation or points its right axis along the way.
enum class PathFacing { Fixed, Forward };

/// Starts and owns delayed calls, invokes, routines and tweens; they end when it is destroyed, so they may
/// capture `this`. Every component is one. Hold a further one as a member for timers that are cancelled together.
/// Nothing advances in the step that started it.
class TimerOwner : public Tracked {
public:
    TimerOwner() = default;
    virtual ~TimerOwner() { CancelTimers(); }

    /// On the real clock. Fires even when the delay is zero or less.
    Tween DelayedCall(float seconds, Action action);

    /// On the game's clock. The name, a literal, serves only for cancelling.
    Tween Invoke(std::string_view name, float seconds, Action action);
    Tween Invoke(float seconds, Action action) { return Invoke({}, seconds, std::move(action)); }
    void CancelInvoke(std::string_view name);

    /// Runs at once up to its first wait. On a hidden object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Ends all this owns, without completion callbacks.
    void CancelTimers();

    // Tweens follow the game's clock. Those with a target take their starting value when they begin to play,
    // and also end when the target is destroyed.

    /// Calls `apply` with the eased progress, 0 to 1.
    Tween TweenProgress(float seconds, std::function<void(float)> apply, const Tracked* target = nullptr);

    template <class T>
    Tween TweenValue(T from, std::type_identity_t<T> to, float seconds,
                     std::type_identity_t<std::function<void(T)>> set) {
        return TweenProgress(seconds, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
    }

    /// Tweens a field of `target`: `TweenField(*sprite, sprite->color.a, 0, 0.3f)`.
    template <class T>
    Tween TweenField(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
        return TweenProperty(
            target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }

    template <class T>
    Tween TweenProperty(const Tracked& target, auto get, auto set, T to, float seconds) {
        auto apply = [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = get();
            set(t == 1 ? to : Lerp(*from, to, t));
        };
        return TweenProgress(seconds, apply, &target);
    }

    Tween MoveTo(Object& target, Vec2 position, float seconds);
    Tween MoveXTo(Object& target, float x, float seconds);
    Tween MoveYTo(Object& target, float y, float seconds);
    Tween ScaleTo(Object& target, Vec2 localScale, float seconds);
    /// Takes the angle as it stands: 720 is two full turns.
    Tween RotateTo(Object& target, float localDegrees, float seconds);
    /// Along a Catmull-Rom curve from where the target is now through the waypoints, at an even pace.
    Tween MoveAlong(Object& target, std::vector<Vec2> waypoints, float seconds, PathFacing facing = PathFacing::Fixed);

    Sequence StartSequence();

private:
    friend class Task;

    virtual bool CanRunRoutines() const { return true; }
    template <class Predicate>
    void EndTasksIf(Predicate shouldEnd);

    std::vector<Task*> tasks_;
};

/// Kills every tween on that target, whoever owns it.
void KillTweensOf(const Tracked& target);

}  // namespace ember

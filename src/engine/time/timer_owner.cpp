/*
 * Turns each request for a delayed call or tween into a `TweenTask` that the scheduler holds and
 * this owner lists. The property tweens differ only in the getter and setter they pass on; these
 * run later, from the task's `apply`. Cancelling walks the owner's list and ends what matches,
 * while `KillTweensOf` goes through the scheduler and so reaches other owners' tasks.
 */
#include "engine/time/timer_owner.h"

#include "engine/scene/object.h"
#include "engine/time/spline.h"
#include "engine/time/tween_task.h"

namespace ember {

template <class Predicate>
void TimerOwner::EndTasksIf(Predicate shouldEnd) {
    // Backwards, because an ending task takes itself off the list.
    for (size_t i = tasks_.size(); i-- > 0;) {
        if (shouldEnd(*tasks_[i])) tasks_[i]->End();
    }
}

// The same task as an unnamed `Invoke`, switched to the real clock before it has advanced.
Tween TimerOwner::DelayedCall(float seconds, Action action) { return Invoke(seconds, std::move(action)).SetRealTime(); }

Tween TimerOwner::Invoke(std::string_view name, float seconds, Action action) {
    auto& task = Scheduler::Start<TweenTask>(this, seconds);
    task.name = name;
    // With nothing to apply, the task is a mere wait. A delay below zero is raised to zero by
    // `TweenTask`, and it then fires at its first advance.
    task.onComplete = std::move(action);
    return Tween(task);
}

void TimerOwner::CancelInvoke(std::string_view name) {
    // An empty name matches every task that was given none, tweens included.
    EndTasksIf([name](const Task& task) { return task.name == name; });
}

void TimerOwner::StopAllRoutines() {
    EndTasksIf([](const Task& task) { return task.isRoutine; });
}

void TimerOwner::CancelTimers() {
    EndTasksIf([](const Task&) { return true; });
}

Tween TimerOwner::TweenProgress(float seconds, std::function<void(float)> apply, const Tracked* target) {
    auto& task = Scheduler::Start<TweenTask>(this, seconds, target);
    task.apply = std::move(apply);
    return Tween(task);
}

Tween TimerOwner::MoveTo(Object& target, Vec2 position, float seconds) {
    // The setters keep a reference to the target. Passing the target along as well is what ends
    // the task before it would use a destroyed one.
    return TweenProperty(
        target, [&] { return target.Position(); }, [&](Vec2 at) { target.SetPosition(at); }, position, seconds);
}

Tween TimerOwner::MoveXTo(Object& target, float x, float seconds) {
    return TweenProperty(
        target, [&] { return target.Position().x; }, [&](float at) { target.SetX(at); }, x, seconds);
}

Tween TimerOwner::MoveYTo(Object& target, float y, float seconds) {
    return TweenProperty(
        target, [&] { return target.Position().y; }, [&](float at) { target.SetY(at); }, y, seconds);
}

Tween TimerOwner::ScaleTo(Object& target, Vec2 localScale, float seconds) {
    return TweenProperty(
        target, [&] { return target.LocalScale(); }, [&](Vec2 scale) { target.SetLocalScale(scale); }, localScale,
        seconds);
}

Tween TimerOwner::RotateTo(Object& target, float localDegrees, float seconds) {
    return TweenProperty(
        target, [&] { return target.LocalRotation(); }, [&](float angle) { target.SetLocalRotation(angle); },
        localDegrees, seconds);
}

Tween TimerOwner::MoveAlong(Object& target, std::vector<Vec2> waypoints, float seconds, PathFacing facing) {
    // The path is fixed at this call, so a delayed tween still sets out from where the target
    // stood then, not from where it is when the tween begins.
    waypoints.insert(waypoints.begin(), target.Position());
    auto apply = [&target, facing, spline = Spline(std::move(waypoints))](float t) {
        // An ease that overshoots 0 to 1 stays at the ends of the path, because `PointAt` clamps.
        target.SetPosition(spline.PointAt(t));
        if (facing == PathFacing::Forward) target.SetRotation(AngleOf(spline.HeadingAt(t)));
    };
    return TweenProgress(seconds, std::move(apply), &target);
}

// It starts with no length and grows with what is appended. If still empty at its first advance,
// it completes there and takes nothing more.
Sequence TimerOwner::StartSequence() { return Sequence(Scheduler::Start<TweenTask>(this, 0.f)); }

void KillTweensOf(const Tracked& target) { World::Current().Use<Scheduler>().EndTasksOn(target); }

}  // namespace ember

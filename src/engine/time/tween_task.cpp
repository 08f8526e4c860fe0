/*
 * Plays a tween by seeking to an absolute time, from which the loop and the progress are worked
 * out afresh. A sequence passes its own time on to its children in the same way, so they never
 * advance by themselves.
 */
#include "engine/time/tween_task.h"

#include <utility>

namespace ember {

TweenTask::TweenTask(TimerOwner* owner, float seconds, const Tracked* tweened)
    : Task(owner), duration(std::max(seconds, 0.f)) {
    target = tweened;
    if (tweened) targetLife_ = tweened->GetLifetime();
}

void TweenTask::Advance() {
    if (paused) return;
    elapsed_ += realTime ? kStepSeconds : DeltaTime();
    Seek(elapsed_);
}

void TweenTask::Complete() {
    // An endless tween ends with the pass it is in: during the third, `loop_` is 2 and `loops`
    // becomes 3.
    if (loops == kForever) loops = loop_ + 1;
    Seek(Length());
}

void TweenTask::Seek(double time) {
    if (target && !targetLife_.Alive()) return End();
    const double played = time - delay;
    if (played < -kTolerance) return;

    const bool finished = duration == 0 || (loops != kForever && time >= Length() - kTolerance);
    // With a delay of 1, a duration of 2 and endless loops, time 3.5 gives 2.5 played: loop 1,
    // progress 0.25, shown as 0.75 by a yoyo.
    const int loop = finished ? std::max(loops, 1) - 1 : static_cast<int>(played / duration);
    if (std::exchange(loop_, loop) != loop && !children_.empty()) {
        // A step may jump over the end of a pass, so children are brought to their ends, callbacks
        // included, before they are made ready to play again.
        ShowProgress(1);
        RewindChildren();
    }
    const auto progress = finished ? 1.f : static_cast<float>(played / duration - loop);
    ShowProgress(loopType == LoopType::Yoyo && loop % 2 ? 1 - progress : progress);
    if (onUpdate && !ended_) onUpdate();

    if (!finished || ended_) return;
    // Ended first, so that the callback finds the tween inactive and may cancel its owner's timers
    // freely.
    End();
    if (onComplete) onComplete();
}

void TweenTask::ShowProgress(float progress) {
    if (apply) apply(Eased(ease, progress));
    for (size_t i = 0; i < children_.size() && !ended_; ++i) {
        TweenTask& child = *children_[i].task;
        // Children get the plain progress, not the eased one. Their own `paused` and `realTime`
        // count for nothing here, as only `Advance` reads them.
        if (!child.ended_) child.Seek(progress * duration - children_[i].start);
    }
}

void TweenTask::RewindChildren() {
    for (Child& child : children_) {
        child.task->ended_ = false;
        child.task->loop_ = 0;
        child.task->RewindChildren();
    }
}

void TweenTask::Append(std::unique_ptr<TweenTask> child) {
    lastAppendedAt_ = duration;
    Join(std::move(child));
}

void TweenTask::Join(std::unique_ptr<TweenTask> child) {
    child->Disown();
    // Appending 1 second, then 2, then joining 3 starts the last two at 1 and makes the whole 4
    // seconds long.
    duration = std::max(duration, lastAppendedAt_ + child->Length());
    children_.push_back({lastAppendedAt_, std::move(child)});
}

}  // namespace ember

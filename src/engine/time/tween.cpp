/*
 * Forwards calls on a handle to the task behind it, provided that task still exists and has not
 * ended. Setters return the handle so that calls can be chained. A sequence pulls the tasks given
 * to it out of the scheduler and from then on drives them itself.
 */
#include "engine/time/tween.h"

#include "engine/base/fatal.h"
#include "engine/time/tween_task.h"

namespace ember {
namespace {

// Only tasks held directly by the scheduler can be released. An ended tween arrives here as null,
// and one already inside a sequence is not found, so both are fatal.
std::unique_ptr<TweenTask> TakeOver(TweenTask* task) {
    std::unique_ptr<Task> released = task ? World::Current().Use<Scheduler>().Release(*task) : nullptr;
    if (!released) Fatal("a sequence can only take a tween that is active and in no other sequence");
    // The cast down holds because `Release` returns the very task it was given, which is a
    // `TweenTask`.
    return std::unique_ptr<TweenTask>(static_cast<TweenTask*>(released.release()));
}

}  // namespace

// An ended task may linger until the end of the frame, so existing is not enough.
TweenTask* Tween::ActiveTask() const { return task_ && !task_->Ended() ? task_.Get() : nullptr; }

bool Tween::IsActive() const { return ActiveTask() != nullptr; }

Tween Tween::SetEase(Ease ease) {
    if (TweenTask* task = ActiveTask()) task->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (TweenTask* task = ActiveTask()) task->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (TweenTask* task = ActiveTask()) {
        task->loops = count;
        task->loopType = type;
    }
    return *this;
}

Tween Tween::SetRealTime() {
    if (TweenTask* task = ActiveTask()) task->realTime = true;
    return *this;
}

Tween Tween::OnUpdate(Action action) {
    if (TweenTask* task = ActiveTask()) task->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) {
    if (TweenTask* task = ActiveTask()) task->onComplete = std::move(action);
    return *this;
}

void Tween::Pause() {
    if (TweenTask* task = ActiveTask()) task->paused = true;
}

void Tween::Resume() {
    if (TweenTask* task = ActiveTask()) task->paused = false;
}

void Tween::Kill() {
    if (TweenTask* task = ActiveTask()) task->End();
}

void Tween::Complete() {
    if (TweenTask* task = ActiveTask()) task->Complete();
}

Sequence Sequence::Append(Tween tween) {
    // Set the tween's delay and loops before this: its length is read once, as it is added. If the
    // sequence itself has ended, the tween is not taken over and goes on playing alone.
    if (TweenTask* task = ActiveTask()) task->Append(TakeOver(tween.ActiveTask()));
    return *this;
}

Sequence Sequence::Join(Tween tween) {
    if (TweenTask* task = ActiveTask()) task->Join(TakeOver(tween.ActiveTask()));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    // Made without the scheduler or an owner: the sequence holds it and is all that moves it.
    if (TweenTask* task = ActiveTask()) task->Append(std::make_unique<TweenTask>(nullptr, seconds));
    return *this;
}

Sequence Sequence::AppendCallback(Action action) {
    // A child of no length finishes as soon as the sequence reaches its start, which runs the
    // action there.
    auto call = std::make_unique<TweenTask>(nullptr, 0.f);
    call->onComplete = std::move(action);
    if (TweenTask* task = ActiveTask()) task->Append(std::move(call));
    return *this;
}

}  // namespace ember

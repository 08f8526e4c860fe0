/*
 * Advances tasks in the timer phase and calls them again at the end of the frame. Ended and
 * released tasks keep their slots until that second pass, so callbacks may start, end or hand over
 * tasks during a walk.
 */
#include "engine/time/scheduler.h"

#include "engine/time/timer_owner.h"

namespace ember {

Task::Task(TimerOwner* owner) : sinceFrame_(World::Current().Frame()), owner_(owner) {
    if (owner_) owner_->tasks_.push_back(this);
}

void Task::End() {
    ended_ = true;
    Disown();
}

void Task::Disown() {
    // The owner is cleared before the list is searched, so a second call, as from the destructor
    // after `End`, does nothing.
    if (owner_) std::erase(std::exchange(owner_, nullptr)->tasks_, this);
}

std::unique_ptr<Task> Scheduler::Release(Task& task) {
    const auto slot =
        std::find_if(tasks_.rbegin(), tasks_.rend(), [&](const auto& held) { return held.get() == &task; });
    return slot == tasks_.rend() ? nullptr : std::move(*slot);
}

void Scheduler::EndTasksOn(const Tracked& target) {
    for (const auto& task : tasks_) {
        if (task && task->target == &target) task->End();
    }
}

void Scheduler::Run(Phase phase) {
    if (phase != Phase::Timers && phase != Phase::EndOfFrame) return;
    const uint64_t frame = World::Current().Frame();
    // By index and only up to the old count: a callback that starts a task may reallocate the
    // list.
    for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task* task = tasks_[i].get();
        if (!task || task->ended_) continue;
        if (phase == Phase::EndOfFrame) {
            task->AtEndOfFrame();
        } else if (task->sinceFrame_ != frame) {
            task->Advance();
        }
    }
    if (phase == Phase::EndOfFrame) std::erase_if(tasks_, [](const auto& task) { return !task || task->ended_; });
}

}  // namespace ember

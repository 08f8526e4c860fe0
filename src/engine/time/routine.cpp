/*
 * Drives coroutines as scheduler tasks: each keeps its current wait in its promise, and the task
 * resumes it when that wait ends.
 */
#include "engine/time/routine.h"

#include "engine/time/scheduler.h"
#include "engine/time/timer_owner.h"

namespace ember {

/// Resumes a routine whenever its wait is over.
class RoutineTask final : public Task {
public:
    RoutineTask(TimerOwner& owner, Routine routine) : Task(&owner), routine_(std::move(routine)) { isRoutine = true; }

    void Resume() {
        routine_.handle_.resume();
        sinceFrame_ = World::Current().Frame();
        if (routine_.handle_.done()) End();
    }

private:
    void Advance() override {
        Routine::promise_type& state = routine_.handle_.promise();
        if (state.wait == Routine::Wait::EndOfFrame) return;
        // A game-time wait stands still while DeltaTime() is 0; any other loses 1/60 s each time
        // regardless.
        state.seconds -= state.wait == Routine::Wait::GameTime ? DeltaTime() : kStepSeconds;
        if (state.seconds <= kTolerance) Resume();
    }

    void AtEndOfFrame() override {
        if (routine_.handle_.promise().wait == Routine::Wait::EndOfFrame) Resume();
    }

    Routine routine_;
};

RoutineHandle TimerOwner::StartRoutine(Routine routine) {
    if (!CanRunRoutines()) return {};
    auto& task = Scheduler::Start<RoutineTask>(*this, std::move(routine));
    // Runs up to the first wait before returning, so a routine that never waits has already ended
    // when its handle is made.
    task.Resume();
    return RoutineHandle(&task);
}

bool RoutineHandle::IsRunning() const { return task_ && !task_->Ended(); }

void RoutineHandle::Stop() {
    if (task_) task_->End();
}

}  // namespace ember

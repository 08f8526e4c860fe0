#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace ember {

class TimerOwner;

/// Anything the scheduler advances. An ended task is only marked, and freed later, because a task may well
/// be ended by the callback it is running.
class Task : public Tracked {
public:
    /// Sums of steps fall a hair short of round durations; without this, half a second would take 31 steps.
    static constexpr float kTolerance = 1e-4f;

    virtual ~Task() { End(); }

    void End();
    bool Ended() const { return ended_; }

    std::string_view name;
    const Tracked* target = nullptr;
    bool isRoutine = false;

protected:
    explicit Task(TimerOwner* owner);

    /// Leaves the owner's care without ending.
    void Disown();

    /// The step in which the task began or last began to wait; it does not advance in that one.
    uint64_t sinceFrame_;
    bool ended_ = false;

private:
    friend class Scheduler;

    virtual void Advance() = 0;
    virtual void AtEndOfFrame() {}

    TimerOwner* owner_;
};

/// Advances a world's tasks in the order they were started.
class Scheduler : public System {
public:
    template <class T, class... Args>
    static T& Start(Args&&... args) {
        auto& tasks = World::Current().Use<Scheduler>().tasks_;
        return static_cast<T&>(*tasks.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Stops advancing the task and hands it over; null if it is not the scheduler's.
    std::unique_ptr<Task> Release(Task& task);
    void EndTasksOn(const Tracked& target);
    int TaskCount() const { return static_cast<int>(tasks_.size()); }
    void Run(Phase phase) override;

private:
    std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace ember

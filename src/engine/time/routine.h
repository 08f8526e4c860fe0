#pragma once

#include <coroutine>
#include <utility>

#include "engine/scene/ref.h"

namespace ember {

/// What a routine can `co_await`. All but `EndOfFrame` last at least until the next step.
struct Seconds {
    float value;
};
struct RealSeconds {
    float value;
};
struct NextFrame {};
struct EndOfFrame {};

/// A coroutine that a component runs with `StartRoutine`. Take parameters by value and never write one as a
/// capturing lambda: references and captures would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    enum class Wait { GameTime, RealTime, EndOfFrame };

    struct promise_type {
        Wait wait = Wait::GameTime;
        float seconds = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds time) { return Suspend(Wait::GameTime, time.value); }
        std::suspend_always await_transform(RealSeconds time) { return Suspend(Wait::RealTime, time.value); }
        std::suspend_always await_transform(NextFrame) { return Suspend(Wait::RealTime, 0); }
        std::suspend_always await_transform(EndOfFrame) { return Suspend(Wait::EndOfFrame, 0); }

        std::suspend_always Suspend(Wait kind, float length) {
            wait = kind;
            seconds = length;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RoutineTask;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

class Task;

/// Names a started routine. Always safe to use, also when empty or after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Task> task) : task_(task) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<Task> task_;
};

}  // namespace ember

#include "engine/platform/main_loop.h"

#include <SDL_timer.h>

#include <chrono>
#include <utility>

#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/stage.h"

namespace ember {
namespace {

constexpr int kMostStepsPerFrame = 5;
constexpr Uint32 kMinimisedPollMilliseconds = 50;

/// A frame this close to one step long counts as exactly one, or a 60 Hz display would now and then get none or two.
constexpr double kJitterSteps = 0.04;

}  // namespace

int StepPacer::Advance(double seconds) {
    const double steps = seconds * kStepsPerSecond;
    owed_ = std::min<double>(owed_ + (std::abs(steps - 1) < kJitterSteps ? 1 : steps), kMostStepsPerFrame);
    const int due = static_cast<int>(std::lround(std::max(owed_, 0.0)));
    owed_ -= due;
    return due;
}

void RunMainLoop(Window& window, const std::function<void()>& step) {
    using Time = std::chrono::steady_clock;
    StepPacer pacer;
    Time::time_point last = Time::now();
    while (window.PollEvents(World::Current().Use<Input>())) {
        const Time::time_point now = Time::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        if (window.IsMinimised()) {
            SDL_Delay(kMinimisedPollMilliseconds);
        } else if (const int due = pacer.Advance(elapsed.count()); due > 0) {
            for (int i = 0; i < due; ++i) step();
            window.Present(DrawWorld);
        } else {
            SDL_Delay(1);
        }
    }
}

}  // namespace ember

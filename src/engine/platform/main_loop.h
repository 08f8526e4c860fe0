#pragma once

#include <functional>

namespace ember {

class Window;

/// Turns the uneven time between frames into whole steps.
class StepPacer {
public:
    /// How many steps are due now that `seconds` more have passed. After a stall the game resumes where it was,
    /// rather than racing to catch up.
    int Advance(double seconds);

private:
    double owed_ = 0;  // In steps.
};

/// Feeds the current world's input, calls `step` sixty times a second and draws the world, until the window is closed
/// or the process is told to end. Nothing steps while the window is minimised.
void RunMainLoop(Window& window, const std::function<void()>& step);

}  // namespace ember

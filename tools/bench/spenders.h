#pragma once

#include <map>
#include <string>

#include "engine/platform/display.h"
#include "engine/render/frame_stats.h"

namespace ember {

/// Tells where the area of a scene's worst frame went: which drawables, named by their object, its parent and their
/// type, covered the most of the screen. Drawables that share a name are summed.
class Spenders {
public:
    /// Draws the world, noting what each drawable covers.
    DrawFunction Drawing();

    /// Ends the frame that `Drawing` painted, keeping its tally if it is the worst so far; true if it is.
    bool EndFrame(const FrameStats& frame);

    /// Prints the biggest spenders of the worst frame, in screens, and starts over.
    void Print();

private:
    struct Spent {
        float pixels = 0;
        int drawables = 0;
    };

    std::map<std::string, Spent> frame_, worst_;
    float worstOverdraw_ = -1;
};

}  // namespace ember

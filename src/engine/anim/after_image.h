#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace ember {

class Figure;
class Painter;

/// Fading copies of a figure, left where it has been.
class AfterImage {
public:
    /// Ages the copies and, while `leaving`, drops a new one now and then. `placement` is the figure's in the world.
    void Step(const Figure& figure, const Affine& placement, bool leaving, float seconds);
    void Clear();
    void Draw(Painter& painter, const Figure& figure, float alpha) const;

private:
    struct Ghost {
        std::vector<Affine> bones;
        Affine placement;
        float life = 0;
    };

    std::array<Ghost, 6> ghosts_;
    float untilNext_ = 0;
};

}  // namespace ember

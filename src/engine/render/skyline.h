#pragma once

#include <optional>
#include <vector>

#include "engine/render/bitmap.h"

namespace ember {

/// Hands out the room of a rectangle piece by piece, each as near to the top as it fits.
class Skyline {
public:
    explicit Skyline(const PixelRect& room) : room_(room), ledges_{{room.x, room.y}} {}

    std::optional<PixelRect> Claim(int width, int height);
    void Clear() { *this = Skyline(room_); }

private:
    /// From `x` to the next ledge, all is free from `y` down.
    struct Ledge {
        int x, y;
    };

    PixelRect room_;
    std::vector<Ledge> ledges_;
};

}  // namespace ember

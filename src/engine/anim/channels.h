#pragma once

#include <cstdint>

namespace ember {

// A pose is one flat list of numbers, its channels, so that keying, layering and blending treat all of it alike.
// The list runs: motion, dials, bones, and then what a reset of the slots covers: look, slots.

/// What moves the whole figure once its bones are solved.
struct MotionChannel {
    enum { Spin, StretchX, StretchY, ShiftX, ShiftY, Count };
};

/// For the end of an arm, `X` and `Y` are its angle from the shoulder and its share of the arm's length.
struct BoneChannel {
    enum { X, Y, Turn, ScaleX, ScaleY, Bend, Hold, Flat, Count };
};

struct LookChannel {
    enum { Alpha, Flash, Count };
};

/// `Dye` is how far the keyed colour replaces the palette's; `Red`, `Green` and `Blue` are multiplied by it.
struct SlotChannel {
    enum { Picture, Alpha, Glow, Red, Green, Blue, Dye, Count };
};

enum class ChannelKind : uint8_t {
    Amount,
    Angle,   ///< Blends the short way round.
    Choice,  ///< Never takes a value between two keys.
};

}  // namespace ember

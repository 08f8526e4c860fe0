#pragma once

#include "engine/ui/image.h"

namespace ember {

/// A wash of colour `color` over the edges of its rectangle, strongest at the rim and gone a band's width inside: a
/// flash when the hero is hurt. Only the band is drawn, for the clear middle would cost most of a screen for nothing.
class EdgeWash : public Image {
public:
    /// Of the rectangle's shorter side.
    static constexpr float kBand = 0.085f;

    explicit EdgeWash(const Place& place) : Image(place, kWhite) {}

protected:
    void DrawSelf(Painter& painter) const override;
};

}  // namespace ember

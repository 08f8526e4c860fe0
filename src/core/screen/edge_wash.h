#pragma once

#include "engine/ui/image.h"

namespace ember {

/// A wash of colour over the edges of the screen, stretched from a picture whose middle is clear: a flash when the
/// hero is hurt. It is drawn as a ring around that clear middle, for filling it would cost half a screen for nothing.
class EdgeWash : public Image {
public:
    /// The clear disc of the picture, as a share of its width and height, measured from its centre.
    static constexpr float kClearRadius = 0.4f;

    EdgeWash(const Place& place, std::string_view picture) : Image(place, picture) {}

protected:
    void DrawSelf(Painter& painter) const override;
};

}  // namespace ember

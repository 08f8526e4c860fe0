#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Marks the root of a piece of interface. Its object and all below are drawn over the world, in design pixels from
/// the centre of the screen, parents first. A `Painter::Clip` or `Fade` made by one of an object's drawables holds for
/// that object's later drawables and its descendants.
class Overlay : public Component {
public:
    int sortingOrder = 0;  ///< Among overlays that are not nested: higher is in front.
};

}  // namespace ember

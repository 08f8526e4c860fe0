#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace ember {

class Painter;

/// Where effects, beams and trails are sorted unless told otherwise: in front of the fighters.
inline constexpr int kEffectOrder = 50;

/// A component that shows something while it is enabled. In the world, drawables are painted by `sortingOrder`, then
/// in the order of their hierarchy; under an `Overlay`, in the order of the hierarchy alone.
class Drawable : public Component {
public:
    int sortingOrder = 0;
    Color color;

    virtual void Draw(Painter& painter) const = 0;

    /// Where this paints the screen opaque, in design pixels from its centre, if it does: what is drawn before it
    /// there is then left out, for nobody could see it.
    virtual std::optional<Rect> CoveredArea() const { return {}; }

protected:
    /// Maps lengths in world units, measured from this object, to the space being drawn.
    Affine UnitPlacement(const Painter& painter) const;

    /// Maps lengths in design pixels, measured from this object, to the space being drawn.
    Affine PixelPlacement(const Painter& painter) const;
};

}  // namespace ember

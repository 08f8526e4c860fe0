/*
 * Lengths are scaled by the painter's unit first and placed by the object's transform last, so its
 * own scale applies too.
 */
#include "engine/render/drawable.h"

#include "engine/render/painter.h"

namespace ember {

Affine Drawable::UnitPlacement(const Painter& painter) const {
    return object.WorldTransform() * Affine::From({0, 0}, 0, Vec2(painter.Unit()));
}

Affine Drawable::PixelPlacement(const Painter& painter) const {
    return object.WorldTransform() * Affine::From({0, 0}, 0, Vec2(painter.Unit() / kPixelsPerUnit));
}

}  // namespace ember

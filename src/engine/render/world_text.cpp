/*
 * Draws the text centred by its cap height, multiplying in the sign of the placement's determinant
 * to undo a mirrored owner's flip.
 */
#include "engine/render/world_text.h"

#include "engine/render/painter.h"

namespace ember {

void WorldText::Draw(Painter& painter) const {
    const Affine placement = PixelPlacement(painter);
    TextStyle tinted = style;
    tinted.color = style.color * color;
    painter.DrawText(
        text, tinted,
        placement * Affine::From({0, -style.size * kCapHeight / 2}, 0, {Sign(placement.Determinant()), 1}));
}

}  // namespace ember

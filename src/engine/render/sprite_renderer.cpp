/*
 * Looks a picture up by name and draws it through one placement that carries size and flip.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace ember {

SpriteRenderer::SpriteRenderer(std::string_view picture, int order) {
    SetSprite(picture);
    sortingOrder = order;
}

void SpriteRenderer::SetSprite(std::string_view picture) { sprite = &FindPicture(picture); }

Vec2 SpriteRenderer::SpriteSize() const { return sprite ? sprite->Size() / kPixelsPerUnit : Vec2(0); }

void SpriteRenderer::Draw(Painter& painter) const {
    if (!sprite) return;
    // A picture 2 by 1 units with `size` 4 by 1 and `flipX` gets (-2, 1).
    const Vec2 stretch = (size ? *size / SpriteSize() : Vec2(1)) * Vec2(flipX ? -1 : 1, 1);
    painter.DrawPicture(*sprite, PixelPlacement(painter) * Affine::From({0, 0}, 0, stretch), {color, additive});
}

}  // namespace ember

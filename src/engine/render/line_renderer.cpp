#include "engine/render/line_renderer.h"

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace ember {

LineRenderer::LineRenderer(std::string_view picture, float width, Color tint)
    : width(width), picture_(FindPicture(picture)) {
    color = tint;
    sortingOrder = kEffectOrder;
}

float LineRenderer::RepeatLength() const { return width * picture_.Size().x / picture_.Size().y; }

void LineRenderer::Update() {
    if (width <= 0) return;
    scrolled_ += scrollSpeed * DeltaTime() / RepeatLength();
    scrolled_ -= std::floor(scrolled_);
}

void LineRenderer::Draw(Painter& painter) const {
    // Thinner than a pixel it could not be seen, and would take ever more repeats to draw.
    if (width < 1 / kPixelsPerUnit) return;
    DrawBand(painter, width, color);
    if (core > 0) DrawBand(painter, width * core, kWhite.WithAlpha(color.a));
}

// A picture in an atlas cannot wrap, so each repeat is a quad of its own, cut at the line's ends.
void LineRenderer::DrawBand(Painter& painter, float thickness, Color tint) const {
    const float repeat = RepeatLength() * painter.Unit();
    const float repeats = Distance(from, to) / repeat;
    const Affine along = Affine::From(from, AngleOf(to - from), {repeat, thickness * painter.Unit()});
    for (float start = scrolled_ - 1; start < repeats; ++start) {
        const float left = std::max(start, 0.f), right = std::min(start + 1, repeats);
        if (left >= right) continue;
        painter.DrawQuad(&picture_, {{left, -0.5f}, {right, 0.5f}}, {{left - start, 0}, {right - start, 1}}, along,
                         {tint, glow});
    }
}

}  // namespace ember

/*
 * Draws a widget's picture or plain colour as one quad, as nine slices or as a pie. `DrawSelf`
 * settles the area, the part of the picture and the fill, then hands over to one of the helpers
 * with a shared brush. `CoveredArea` answers separately which part of the screen the image claims
 * to hide, and gives nothing in cases it does not handle.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

/// Everything one image's triangles share.
struct Brush {
    Painter& painter;
    const Picture* picture;
    const Affine& placement;
    Paint paint;
};

/// The lower left `share` of a rectangle.
Rect Part(const Rect& whole, Vec2 share) { return {whole.min, whole.min + whole.Size() * share}; }

// Cuts the area into three by three cells, whose corners keep their proportions while the edges
// and the middle stretch.
void DrawSliced(const Brush& brush, const Rect& area, bool hollow) {
    const Slice& slice = brush.picture->slice;
    const Vec2 native = brush.picture->Size(), size = area.Size();
    const float tall = slice.top + slice.bottom, wide = slice.left + slice.right;
    // Borders shrink when the area is too small for them: two of 30 in a height of 40 are scaled
    // by two thirds to 20 each, and the middle row vanishes. Without top and bottom borders, the
    // side ones follow the picture's height instead.
    float scale = tall > 0 ? std::min(1.f, size.y / tall) : size.y / native.y;
    if (wide > 0) scale = std::min(scale, size.x / wide);

    const float xs[] = {area.min.x, area.min.x + slice.left * scale, area.max.x - slice.right * scale, area.max.x};
    const float ys[] = {area.min.y, area.min.y + slice.bottom * scale, area.max.y - slice.top * scale, area.max.y};
    // Texture cuts stay at the picture's own borders, whatever the scale on screen.
    const float us[] = {0, slice.left / native.x, 1 - slice.right / native.x, 1};
    const float vs[] = {0, slice.bottom / native.y, 1 - slice.top / native.y, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}};
            const Rect uv{{us[x], vs[y]}, {us[x + 1], vs[y + 1]}};
            const bool middle = x == 1 && y == 1;
            if (!cell.Empty() && !(hollow && middle))
                brush.painter.DrawQuad(brush.picture, cell, uv, brush.placement, brush.paint);
        }
    }
}

/// `degrees` runs anticlockwise from twelve o'clock.
void DrawPie(const Brush& brush, const Rect& area, float degrees) {
    constexpr float kEighth = 45;  // Every corner of the rectangle lies on a multiple of it.
    // Room for a full turn: the centre, eight rim points from 0 to 315 degrees, and the closing
    // one. More than 360 degrees would overrun it, so callers clamp the amount.
    std::array<Vertex, 10> fan;
    size_t count = 0;
    const auto add = [&](Vec2 uv) { fan[count++] = {brush.placement.Point(area.min + area.Size() * uv), uv}; };
    const auto addRim = [&](float turn) {
        const Vec2 ray = Direction(90 + Sign(degrees) * turn);
        // Dividing by the longer side pushes the ray out to the edge of the unit square. At 45
        // degrees anticlockwise it lands on (0, 1), the upper left corner. The same point serves
        // as place and texture coordinate.
        add(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    add({0.5f, 0.5f});
    for (float turn = 0; turn < std::abs(degrees); turn += kEighth) addRim(turn);
    // The loop stops short of the end angle, which is added exactly: 100 degrees gives rim points
    // at 0, 45, 90 and 100.
    addRim(std::abs(degrees));
    brush.painter.DrawFan(brush.picture, {fan.data(), count}, brush.paint);
}

}  // namespace

Image::Image(const Place& place, std::string_view picture) : Widget(place) {
    SetPicture(picture);
    // A place that comes to no size even in a one by one parent takes the picture's size; without
    // a picture it stays as it is.
    if (place.SizeIn({1, 1}) == Vec2{0, 0}) SetNativeSize();
}

Image::Image(const Place& place, Color plain) : Widget(place), plain_(true) { color = plain; }

void Image::SetPicture(std::string_view name) { picture_ = name.empty() ? nullptr : &FindPicture(name); }

void Image::SetNativeSize() {
    if (picture_) SetSize(picture_->Size());
}

Tween Image::FillTo(float amount, float seconds) {
    // An earlier fill still under way would go on writing `fillAmount` against the new one.
    fill_.Kill();
    return fill_ = TweenField(*this, fillAmount, amount, seconds).SetRealTime();
}

// Gives nothing for images that are see-through, additive, partly filled or fitted other than by
// stretching, and for those whose `opaqueInside` is negative. Plain colours without a picture make
// no claim either.
std::optional<Rect> Image::CoveredArea() const {
    const bool fillsBounds = picture_ && (picture_->IsSliced() || fit == ImageFit::Stretch);
    if (opaqueInside < 0 || !fillsBounds || color.a < 1 || additive > 0 || fillAmount < 1 || ShownOpacity() < 1)
        return {};
    // Turned, its upright box would claim corners it does not paint.
    const Affine transform = object.WorldTransform();
    if (transform.x.y != 0 || transform.y.x != 0) return {};
    Rect area = ScreenBounds().Expanded(-opaqueInside * std::min(std::abs(transform.x.x), std::abs(transform.y.y)));
    // A mask above it cuts off what it would cover, as it cuts off the picture.
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        const Widget* widget = above->Find<Widget>();
        if (widget && widget->masks) area = area.Intersection(widget->ScreenBounds());
    }
    if (area.Empty()) return {};
    return area;
}

void Image::DrawSelf(Painter& painter) const {
    // Written as a negated comparison, the fill test also turns away a NaN amount.
    if (!(picture_ || plain_) || !(fillAmount > 0) || Bounds().Empty() || !painter.Shows(ScreenBounds())) return;
    // The brush keeps a reference to the transform. Should that be a temporary, the braces prolong
    // its life to that of the brush, which a constructor would not.
    const Brush brush{painter, picture_, object.WorldTransform(), {.tint = color, .additive = additive}};
    const float amount = Clamp01(fillAmount);
    const Vec2 share = fillMode == FillMode::Vertical ? Vec2{1, amount} : Vec2{amount, 1};

    Rect area = Bounds(), uv = kWholePicture;
    // Slices are laid out anew within the filled part, so a half-full bar keeps both its end
    // borders. This comes before the pie modes, so with them a sliced picture fills from left to
    // right.
    if (picture_ && picture_->IsSliced()) return DrawSliced(brush, Part(area, share), hollow);
    if (picture_ && fit != ImageFit::Stretch) {
        const Vec2 ratio = Size() / picture_->Size();
        // A square picture of 100 in an area of 200 by 100 has ratios 2 and 1, so it is drawn at
        // 100 by 100 in the middle.
        if (fit == ImageFit::Contain) area = Rect::Centered({0, 0}, picture_->Size() * std::min(ratio.x, ratio.y));
        // In that same area, covering takes the full width of the picture but only the middle half
        // of its height.
        if (fit == ImageFit::Cover) uv = Rect::Centered(uv.Center(), ratio / std::max(ratio.x, ratio.y));
    }

    // The sign carries the direction: negative degrees run clockwise.
    if (fillMode == FillMode::Clockwise) return DrawPie(brush, area, -360 * amount);
    if (fillMode == FillMode::Anticlockwise) return DrawPie(brush, area, 360 * amount);
    // Area and texture are cut by the same share, so a partial fill crops the picture rather than
    // squeezing it.
    painter.DrawQuad(picture_, Part(area, share), Part(uv, share), brush.placement, brush.paint);
}

}  // namespace ember

#include "battle/field/land_view.h"

#include "battle/field/land.h"
#include "battle/field/land_cover.h"
#include "engine/render/atlas.h"
#include "engine/render/effect.h"
#include "engine/render/painter.h"
#include "engine/ui/widget.h"

namespace ember {
namespace {

// A reflection is cut into rows that sway against one another.
constexpr int kRippleRows = 24;
constexpr float kRippleReach = 9;
constexpr float kRippleSpeed = 1.6f;
constexpr float kRippleRowPhase = 1.9f;

/// Paints the parts of a land into `view`, the visible area in the land's own pixels.
struct LandBrush {
    Painter& painter;
    Affine placement;
    Rect view;
    Color tint;

    /// The sky travels with the view, and grows only if the view would look past its edge.
    void DrawSky(const Picture& sky) const {
        const float scale = std::max({1.f, view.Size().x / sky.Size().x, view.max.y / sky.bounds.max.y});
        painter.DrawPicture(sky, placement * Affine::From({view.Center().x, 0}, 0, Vec2(scale)),
                            {.tint = tint, .opaque = true});
    }

    void DrawDepths(Color color) const {
        const Rect below{view.min, {view.max.x, -kGroundDepth}};
        if (!below.Empty()) painter.FillRect(below, color * tint, placement);
    }

    /// Runs `draw` with nothing below `height` drawn: the layers in front hide it.
    template <class Draw>
    void Above(float height, Draw draw) const {
        if (height >= view.max.y) return;
        const Painter::Scope scope(painter);
        if (height > view.min.y) painter.Clip(BoundsOf({{view.min.x, height}, view.max}, placement));
        draw();
    }

    /// Calls `visit` with each piece of the layer that the view shows, and where it is in the land's own pixels.
    template <class Visit>
    void ForEachShown(const LandLayer& layer, Visit visit) const {
        const float blown =
            layer.period > 0 ? static_cast<float>(std::fmod(layer.drift * GameTime(), layer.period)) : 0;
        const float shift = view.Center().x * (1 - layer.parallax) + blown;
        for (const LandPiece& piece : layer.pieces) {
            int first = 0, last = 0;
            if (layer.period > 0) {
                const Rect bounds = BoundsOf(piece.picture->bounds, piece.placement);
                first = static_cast<int>(std::ceil((view.min.x - shift - bounds.max.x) / layer.period));
                last = static_cast<int>(std::floor((view.max.x - shift - bounds.min.x) / layer.period));
            }
            for (int copy = first; copy <= last; ++copy) {
                visit(*piece.picture, Affine::From({shift + copy * layer.period, 0}) * piece.placement);
            }
        }
    }

    void DrawLayer(const LandLayer& layer) const {
        ForEachShown(layer, [&](const Picture& picture, const Affine& at) {
            if (layer.reflection) {
                DrawRippling(picture, placement * at, {tint, layer.glow});
            } else {
                painter.DrawPicture(picture, placement * at, {tint, layer.glow});
            }
        });
    }

    /// Keeps the sky, which is drawn only above `height`, from showing where the layers in front of it are opaque.
    void CoverSky(const std::vector<LandLayer>& layers, float height) const {
        for (const LandLayer& layer : layers) {
            ForEachShown(layer, [&](const Picture& picture, const Affine& at) {
                if (at.x.y != 0 || at.y.x != 0) return;
                for (const Rect& column : OpaqueColumns(layer, picture)) {
                    Rect shown = BoundsOf(column, at).Intersection(view);
                    shown.min.y = std::max(shown.min.y, height);
                    if (!shown.Empty()) painter.Cover(BoundsOf(shown, placement));
                }
            });
        }
    }

    void DrawRippling(const Picture& picture, const Affine& at, const Paint& paint) const {
        std::array<Vertex, 2 * (kRippleRows + 1)> strip;
        for (size_t i = 0; i < strip.size(); ++i) {
            const size_t rowIndex = i / 2;  // Two corners to a row.
            const auto row = static_cast<float>(rowIndex);
            const Vec2 uv{i % 2, row / kRippleRows};
            const auto wave = static_cast<float>(std::sin(GameTime() * kRippleSpeed + row * kRippleRowPhase));
            const Vec2 sway{wave * kRippleReach * (1 - uv.y), 0};
            strip[i] = {at.Point(picture.bounds.min + picture.Size() * uv + sway), uv};
        }
        painter.DrawStrip(&picture, strip, paint);
    }
};

}  // namespace

LandView::LandView(std::string_view land) : land_(&FindLand(land)) {
    sortingOrder = kSortingOrder;
    particles_ = object.AddChild("particles").Add<Effect>(land_->particles);
    particles_->sortingOrder = kSortingOrder;
}

void LandView::Show(const Land& land) {
    land_ = &land;
    particles_->Play(land.particles);
    // Finding what the layers hide reads their pictures: done here, as a fight or page loads, not in its first frame.
    HiddenBelow(land);
    for (const LandLayer& layer : land.layers) {
        for (const LandPiece& piece : layer.pieces) OpaqueColumns(layer, *piece.picture);
    }
}

std::optional<Rect> LandView::CoveredArea() const {
    // In the world a land is drawn before anything else, and hides nothing.
    const Widget* holder = object.FindInParents<Widget>();
    if (!holder || color.a < 1 || holder->ShownOpacity() < 1) return {};
    // It fills what the painter lets it show: the outermost widget, the canvas, cut by every mask above it.
    const Widget* outermost = holder;
    std::optional<Rect> masked;
    for (const Object* above = &holder->object; above; above = above->Parent()) {
        const Widget* widget = above->Find<Widget>();
        if (!widget) continue;
        outermost = widget;
        if (widget->masks) masked = masked ? masked->Intersection(widget->ScreenBounds()) : widget->ScreenBounds();
    }
    const Rect area = masked ? masked->Intersection(outermost->ScreenBounds()) : outermost->ScreenBounds();
    if (area.Empty()) return {};
    return area;
}

void LandView::Draw(Painter& painter) const {
    const Affine placement = PixelPlacement(painter);
    if (placement.Determinant() == 0) return;
    const LandBrush brush{painter, placement, BoundsOf(painter.VisibleArea(), placement.Inverse()), color};
    const std::vector<float>& hidden = HiddenBelow(*land_);
    const size_t covers = painter.CoveredCount();
    brush.CoverSky(land_->layers, hidden.back());
    brush.Above(hidden.back(), [&] { brush.DrawSky(*land_->sky); });
    painter.Uncover(covers);
    for (size_t i = 0; i < land_->layers.size(); ++i) {
        brush.Above(hidden[i], [&] { brush.DrawLayer(land_->layers[i]); });
    }
    brush.DrawDepths(land_->depths);
}

}  // namespace ember

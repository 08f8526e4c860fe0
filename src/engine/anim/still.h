#pragma once

#include <memory>
#include <string_view>

#include "engine/render/drawable.h"

namespace ember {

class Figure;

/// One moment of a rig, with its feet at the object's origin: the art of a menu card. It costs nothing in a step.
class Still : public Drawable {
public:
    bool shadow = true;

    Still();
    explicit Still(std::string_view rig, std::string_view animation = {}, float time = 0);
    ~Still() override;

    /// Without an animation, shows the setup pose. The skin is the rig's own again.
    void Show(std::string_view rig, std::string_view animation = {}, float time = 0);
    void SetSkin(std::string_view name);

    void Draw(Painter& painter) const override;

protected:
    std::unique_ptr<Figure> figure_;
};

/// The part of a rig that its "portrait" names, usually head and shoulders, filling a disc or a square about the
/// object's origin.
class Portrait final : public Still {
public:
    float radius = 40;  ///< In design pixels.
    bool round = true;
    Color backdrop = kClear;

    explicit Portrait(float pixels) : radius(pixels) {}
    Portrait(std::string_view rig, float pixels) : Still(rig), radius(pixels) {}

    void Draw(Painter& painter) const override;
};

/// Draws a portrait whose frame has radius 1 in the space that `placement` maps.
void DrawPortrait(Painter& painter, const Figure& figure, const Affine& placement, bool round, Color backdrop,
                  Color tint = kWhite);

}  // namespace ember

#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Looks at the world from its object's position. Without one, the world's origin is at the centre of the screen and
/// a unit is 100 design pixels.
class Camera : public Component {
public:
    /// The camera made last.
    static inline Ref<Camera> main;

    float orthographicSize = 3.6f;  ///< Half the height of the view, in units.
    Vec2 shakeOffset{0, 0};         ///< Moves the picture only: nothing the game measures.

    void OnCreate() override { main = this; }

    /// Rattles the picture by up to `reach` units, dying away. It replaces a shake that is still running.
    void Shake(float reach, float seconds = 0.35f);

    /// Half the width and height of the view, in units.
    Vec2 HalfSize() const;
    Rect VisibleArea() const { return Rect::Centered(object.Position(), HalfSize() * 2.f); }
    bool Sees(Vec2 point, float margin = 0) const { return VisibleArea().Expanded(margin).Contains(point); }

    /// Screen points are in design pixels from the centre, y-up, as the interface has them.
    Vec2 WorldToScreen(Vec2 point) const { return (point - object.Position()) * Zoom(); }
    Vec2 ScreenToWorld(Vec2 point) const { return point / Zoom() + object.Position(); }

    /// From the world to the screen, shake included.
    Affine View() const { return Affine::From(WorldToScreen(-shakeOffset), 0, Vec2(Zoom())); }

private:
    float Zoom() const;

    Tween shake_;
};

}  // namespace ember

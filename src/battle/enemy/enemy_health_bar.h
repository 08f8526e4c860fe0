#pragma once

#include "engine/render/drawable.h"

namespace ember {

class Skeleton;

/// The slanted bar over an enemy's head. It drains to the left whichever way the enemy faces, and what a hit took
/// lingers pale for a moment.
class EnemyHealthBar final : public Drawable {
public:
    /// In units. The bar fades with `figure`, and rises with it when an animation lifts it off its feet.
    EnemyHealthBar(Vec2 size, const Skeleton& figure);

    /// Shows it, full.
    void Fill();
    void SetShare(float share);
    float Share() const { return share_; }

    void Draw(Painter& painter) const override;

private:
    float FigureHeight() const;

    Vec2 size_;
    const Skeleton& figure_;
    float restingHeight_;
    float share_ = 1;
    float lingering_ = 1;
};

}  // namespace ember

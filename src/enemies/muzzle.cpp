/*
 * Keeps a flash on a bone, which serves both as the effect of a shot and as the source of its
 * position and direction.
 */
#include "enemies/muzzle.h"

#include "engine/anim/skeleton.h"
#include "engine/render/effect.h"

namespace ember {

Muzzle::Muzzle(Skeleton& skeleton, std::string_view bone, std::string_view flash)
    : flash_(AddForwardEffect(skeleton.AddPoint(bone), flash)) {}

Vec2 Muzzle::Position() const { return flash_->object.Position(); }
// Normalizing takes out the scale of the figure, which would otherwise lengthen the vector.
Vec2 Muzzle::Aim() const { return Normalized(flash_->object.WorldTransform().x); }

Vec2 Muzzle::Fire() {
    flash_->object.Show();
    flash_->Restart();
    return Position();
}

Effect& AddForwardEffect(Object& parent, std::string_view effect) {
    Object& child = parent.AddChild(std::string(effect));
    child.SetScaleX(-1);
    child.Hide();
    auto& added = child.Add<Effect>(effect);
    added.hideWhenDone = true;
    return added;
}

}  // namespace ember

#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace ember {

struct Rig;

/// Holds a bone at a point of the figure's space, whatever its channels say.
struct BonePin {
    int bone = 0;
    Vec2 point{0, 0};
};

/// Turns a rig's channels into the frame of each bone in the figure's space: dials, then parents before children with
/// limbs and aims on the way, then the motion of the whole. `channels` is used as scratch.
void SolvePose(const Rig& rig, std::span<float> channels, std::span<const BonePin> pins, std::vector<Affine>& bones);

/// A bone's frame stretched by the rig's build: the space of its pictures.
Affine BuiltFrame(const Rig& rig, std::span<const Affine> bones, int bone);

}  // namespace ember

/*
 * Solves a skeleton for one moment: channel values go in, and one frame per bone comes out, in the
 * figure's space with y pointing up from the ground. SolvePose spreads the dials, walks the bones
 * in index order through Solver, then lets MoveWhole and KeepAboveGround adjust the result. Solver
 * reads frames it wrote earlier in the same walk, so a bone's parent and target need lower indices
 * than its own. A limb takes three consecutive bones, and the channels of the third steer it.
 */
#include "engine/anim/pose.h"

#include "engine/anim/rig.h"

namespace ember {
namespace {

constexpr float kShortestReach = 0.12f;  // Of a limb's length: no closer can it fold.
constexpr float kFootLength = 18;
constexpr float kHangingFoot = 62;  // Degrees from the shin, once it is clear of the ground.
constexpr float kDeepestDip = -10;
constexpr float kShortestBlade = 0.3f;

// The x axis keeps the length it is given while y stays one unit long, so a foreshortened bone
// gets shorter without getting thinner.
Affine Along(Vec2 origin, Vec2 axis) { return {axis, Perpendicular(Normalized(axis)), origin}; }

/// A swing in a level plane, seen from the side, is a squashed circle.
Vec2 Flattened(Vec2 v, const float* keyed) { return {v.x, v.y * (1 - keyed[BoneChannel::Flat])}; }

class Solver {
public:
    Solver(const Rig& rig, std::span<const float> channels, std::span<Affine> bones)
        : rig_(rig), channels_(channels), bones_(bones) {}

    void SolvePlain(int index, std::span<const BonePin> pins) {
        const Bone& bone = rig_.bones[index];
        const float* keyed = Keyed(index);
        Affine frame = Affine::From({0, 0}, keyed[BoneChannel::Turn], Scale(keyed));
        if (keyed[BoneChannel::Flat] != 0) {
            frame.x = Flattened(frame.x, keyed);
            // Flattening tilts and shortens x, so y is rebuilt square to it; without the sign, a
            // negative ScaleX would turn y over as well.
            frame.y =
                Perpendicular(Normalized(frame.x)) * (keyed[BoneChannel::ScaleY] * Sign(keyed[BoneChannel::ScaleX]));
        }
        // An upright bone ignores its parent's turn and scale but, through Origin, still hangs at
        // the parent.
        if (bone.parent >= 0 && !bone.upright) frame = bones_[bone.parent] * frame;
        frame.origin = Origin(index);
        for (const BonePin& pin : pins) {
            if (pin.bone == index) frame.origin = pin.point;
        }
        if (bone.follows) {
            frame.origin = Lerp(frame.origin, bones_[bone.target].origin, keyed[BoneChannel::Hold]);
        } else if (bone.target >= 0) {
            // Hold is the share of the way to the target: with x at 10 degrees, the target at 50
            // and Hold 0.5, both axes turn by 20, which keeps their scale and mirroring.
            const float turn = DeltaAngle(AngleOf(frame.x), AngleOf(bones_[bone.target].origin - frame.origin));
            const Affine aim = Affine::From({0, 0}, turn * keyed[BoneChannel::Hold]);
            frame = {aim.Vector(frame.x), aim.Vector(frame.y), frame.origin};
        }
        bones_[index] = frame;
    }

    void SolveLimb(int index) {
        const Bone& limb = rig_.bones[index];
        const float* keyed = Keyed(index + 2);
        const float upper = limb.length * limb.size.x;
        const float lower = rig_.bones[index + 1].length * limb.size.x;
        const Vec2 root = Origin(index);
        const Vec2 goal =
            limb.kind == BoneKind::Arm ? HandGoal(limb, keyed, root, upper + lower) : FootGoal(limb, keyed);

        // Below the difference of the lengths the triangle cannot close. Equal lengths make that
        // limit 0, so the second one keeps reach above zero for the division below: two bones of
        // 30 give 60 * 0.12 = 7.2.
        const float shortest = std::max(std::abs(upper - lower), (upper + lower) * kShortestReach);
        const float reach = std::clamp(Distance(root, goal), shortest, upper + lower);
        const Vec2 line = goal == root ? Vec2{0, -1} : Normalized(goal - root);
        // Law of cosines: how far along the line from root to end the joint lies. Lengths of 30
        // and 30 with a reach of 36 give along = 1296 / 72 = 18 and aside = sqrt(900 - 324) = 24.
        const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
        const float aside = std::sqrt(std::max(upper * upper - along * along, 0.f));
        // A bend between -1 and 1 shortens both bones, as a joint swinging toward the eye does.
        const Vec2 joint = root + line * along + Perpendicular(line) * (aside * keyed[BoneChannel::Bend]);
        const Vec2 end = root + line * reach;
        bones_[index] = Along(root, (joint - root) / upper);
        bones_[index + 1] = Along(joint, (end - joint) / lower);

        float turn = AngleOf(end - joint);
        if (limb.kind == BoneKind::Leg) {
            // The toes are the last to leave the ground.
            const float lifted = InverseLerp(0, kFootLength, end.y / limb.size.y - limb.ankle);
            // The foot may tilt as far as its height allows: not at all on the ground, and 9 units
            // up, half of kFootLength, by asin(0.5) = 30 degrees either way.
            const float free = Degrees(std::asin(lifted));
            turn = std::clamp(DeltaAngle(0, turn + kHangingFoot), -free, free);
        }
        bones_[index + 2] = Affine::From(end, turn + keyed[BoneChannel::Turn], Scale(keyed));
    }

private:
    static Vec2 Scale(const float* keyed) { return {keyed[BoneChannel::ScaleX], keyed[BoneChannel::ScaleY]}; }
    const float* Keyed(int bone) const { return &channels_[rig_.BoneAt(bone)]; }

    Vec2 Origin(int index) const {
        const int parent = rig_.bones[index].parent;
        const Vec2 at{Keyed(index)[BoneChannel::X], Keyed(index)[BoneChannel::Y]};
        // The offset grows with the parent's build, but the parent's frame itself carries no size;
        // BuiltFrame adds that for pictures.
        return parent < 0 ? at : bones_[parent].Point(at * rig_.bones[parent].size);
    }

    static Vec2 FootGoal(const Bone& leg, const float* keyed) {
        // A foot is placed in the figure's space and not from the hip, so it stays planted while
        // the body moves.
        return Vec2{keyed[BoneChannel::X], keyed[BoneChannel::Y]} * leg.size.x + Vec2{0, leg.ankle * leg.size.y};
    }

    Vec2 HandGoal(const Bone& arm, const float* keyed, Vec2 shoulder, float length) const {
        const Vec2 free =
            shoulder + Flattened(Direction(keyed[BoneChannel::X]), keyed) * (keyed[BoneChannel::Y] * length);
        if (arm.target < 0 || keyed[BoneChannel::Hold] == 0) return free;

        // A grip out of reach slides along the haft toward the other hand, instead of letting go.
        Vec2 grip = bones_[arm.target].origin;
        if (const int haft = rig_.bones[arm.target].parent; haft >= 0) {
            const float excess = std::max(Distance(shoulder, grip) - length, 0.f);
            grip = MoveTowards(grip, bones_[haft].origin, excess);
        }
        return Lerp(free, grip, keyed[BoneChannel::Hold]);
    }

    const Rig& rig_;
    std::span<const float> channels_;
    std::span<Affine> bones_;
};

void MoveWhole(const Rig& rig, std::span<const float> channels, std::span<Affine> bones) {
    Affine motion = Affine::From({channels[MotionChannel::ShiftX], channels[MotionChannel::ShiftY]}, 0,
                                 {channels[MotionChannel::StretchX], channels[MotionChannel::StretchY]});
    if (const float spin = channels[MotionChannel::Spin]; spin != 0) {
        const Vec2 center = rig.centerBone < 0 ? Vec2{0, 0} : bones[rig.centerBone].origin;
        // Read from the right: center to zero, spin, back again, and then stretch and shift. The
        // spin thus turns about the center bone as solved, before any stretch.
        motion = motion * Affine::From(center, spin) * Affine::From(-center);
    }
    if (motion == Affine{}) return;
    for (Affine& bone : bones) bone = motion * bone;
}

void KeepAboveGround(const Rig& rig, int tip, std::span<Affine> bones) {
    const int parent = rig.bones[tip].parent;
    if (parent < 0 || bones[tip].origin.y >= kDeepestDip) return;
    const Vec2 pivot = bones[parent].origin;
    // With the pivot at y = 40 and the tip at -60, the share is 50 / 100 = 0.5: the parent shrinks
    // to half and the tip lands on -10. At the lower bound the tip may stay deeper.
    const float share = std::max(InverseLerp(pivot.y, bones[tip].origin.y, kDeepestDip), kShortestBlade);
    bones[parent].x *= share;
    bones[tip].origin = Lerp(pivot, bones[tip].origin, share);
}

}  // namespace

void SolvePose(const Rig& rig, std::span<float> channels, std::span<const BonePin> pins, std::vector<Affine>& bones) {
    for (int dial = 0; dial < std::ssize(rig.dials); ++dial) {
        for (const auto& [channel, share] : rig.dials[dial].shares) {
            // Adds in place, so the channels must be filled afresh before the next call, or the
            // shares pile up. A dial at 0.5 with a share of 20 adds 10.
            channels[channel] += channels[rig.DialAt(dial)] * share;
        }
    }

    bones.resize(rig.bones.size());
    Solver solver(rig, channels, bones);
    for (int bone = 0; bone < std::ssize(bones);) {
        if (rig.bones[bone].kind == BoneKind::Plain) {
            solver.SolvePlain(bone++, pins);
        } else {
            solver.SolveLimb(bone);
            bone += 3;
        }
    }
    MoveWhole(rig, channels, bones);
    for (int bone = 0; bone < std::ssize(bones); ++bone) {
        if (rig.bones[bone].aboveGround) KeepAboveGround(rig, bone, bones);
    }
}

Affine BuiltFrame(const Rig& rig, std::span<const Affine> bones, int bone) {
    const Vec2 size = rig.bones[bone].size;
    return {bones[bone].x * size.x, bones[bone].y * size.y, bones[bone].origin};
}

}  // namespace ember

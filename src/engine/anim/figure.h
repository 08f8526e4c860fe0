#pragma once

#include <array>
#include <vector>

#include "engine/anim/cloth.h"
#include "engine/anim/pose.h"
#include "engine/anim/tracks.h"
#include "engine/base/color.h"

namespace ember {

struct Rig;
struct Skin;

/// One rig as it stands at this moment: its pose, its cloth and the light behind its blades. It knows nothing of
/// objects, so that skeletons, stills and tools all share it. Its space is the rig's: design pixels, facing right.
class Figure {
public:
    /// Where an animation with ribbons has got to. It runs on after its entry is gone, until they have faded.
    struct Sweep {
        const Animation* animation = nullptr;
        float time = 0;
        float rate = 1;
        float cutOff = 0;  ///< The last moment that was really played.
    };

    explicit Figure(const Rig& rig);

    /// Takes the pose of `tracks`, with what is left of a blend; with no track playing, keeps the one it has.
    void Key(const Tracks& tracks, float seconds);
    /// Takes one moment of an animation, solved and settled.
    void Hold(const Animation& animation, float time);
    /// The next `Key` starts from the pose shown now and reaches the tracks' over `seconds`.
    void BeginBlend(float seconds);
    void Pin(int bone, Vec2 point) { pins_.push_back({bone, point}); }
    /// Finds the bones from the pose and the pins, which it uses up.
    void Solve();
    /// Moves what trails behind. `travel` is how far the whole figure has moved since the last step.
    void StepSprings(Vec2 travel, float seconds);
    /// Forgets all motion: cloth at rest, no blend, no ribbons.
    void Settle();

    void ResetBones();
    void ResetSlots();
    void SetSkin(const Skin& skin) { skin_ = &skin; }
    void SetSlotTint(int slot, Color tint) { slotTints_[slot] = tint; }

    const Rig& GetRig() const { return *rig_; }
    const Skin& GetSkin() const { return *skin_; }
    std::span<const float> Channels() const { return channels_; }
    std::span<const Affine> Bones() const { return bones_; }
    Color SlotTint(int slot) const { return slotTints_[slot]; }
    const Cloth& GetCloth(int cloth) const { return cloths_[cloth]; }
    std::span<const Sweep> Sweeps() const { return sweeps_; }

private:
    /// A bone that swings on a damped spring as it is carried about.
    struct Sway {
        int bone = 0;
        float lastX = 0;
        float angle = 0;
        float speed = 0;
    };

    void Blend(float seconds);
    void FollowSweeps(const Tracks& tracks, float seconds);
    Vec2 ClothRoot(int slot) const;

    const Rig* rig_;
    const Skin* skin_;
    std::vector<float> channels_;
    std::vector<float> scratch_;
    std::vector<Affine> bones_;
    std::vector<BonePin> pins_;
    std::vector<Color> slotTints_;
    std::vector<Cloth> cloths_;
    std::vector<int> clothSlots_;
    std::vector<Sway> sways_;
    std::array<Sweep, kTrackCount> sweeps_{};

    std::vector<float> shown_;   // The bone channels last solved, which a blend starts from.
    std::vector<float> offset_;  // From the tracks' pose to the one shown, when the blend began.
    bool blendBegins_ = false;
    float blendTime_ = 0;
    float blendLength_ = 0;
};

}  // namespace ember

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/base/color.h"

namespace ember {

struct Picture;

/// The index of the item of that name, or -1.
int IndexOfName(const auto& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// A limb is three bones in a row: the upper one, whose kind is `Arm` or `Leg`, the lower one and the end.
enum class BoneKind : uint8_t { Plain, Arm, Leg };

struct Bone {
    std::string name;
    int parent = -1;
    BoneKind kind = BoneKind::Plain;
    Vec2 size{1, 1};       ///< The build: stretches the bone's pictures and its children's places, not the children.
    bool upright = false;  ///< Its turn is measured from the figure, not from its parent.
    bool aboveGround = false;  ///< Its parent is foreshortened rather than let it dip below the feet.
    float sway = 0;
    int target = -1;       ///< The bone that an arm holds or a plain bone looks at, as far as its `Hold` channel says.
    bool follows = false;  ///< It goes to its target instead of looking at it.
    float length = 0;      ///< Of a limb's upper or lower bone, before the build.
    float ankle = 0;       ///< Of a leg: how far its end stands above the sole.
    int layer = 0;         ///< Where its slots are drawn unless they say otherwise.
};

/// One number of a pose that adds to several channels at once, as a lean bends waist, chest and neck.
struct Dial {
    std::string name;
    std::vector<std::pair<int, float>> shares;
};

/// A scarf, cape or tail: it trails from its bone by itself.
struct ClothShape {
    float length = 0;
    std::vector<float> widths;  ///< From root to tip.
    float angle = 0;            ///< Where it streams when the figure is still.
    float curl = 0;             ///< How much further it has turned by its tip.
    float wave = 0;
    float stiffness = 0;
    float notch = 0;  ///< How deep a swallowtail is cut into its end.
};

/// A straight line to a point of another bone: a bowstring, a chain, a beam.
struct CordShape {
    int bone = 0;
    Vec2 at{0, 0};
    float width = 0;
};

enum class SlotKind : uint8_t { Picture, Cloth, Cord };

/// Something drawn on a bone.
struct Slot {
    std::string name;
    SlotKind kind = SlotKind::Picture;
    int bone = 0;
    int layer = 0;
    Affine placement;  ///< In the bone's space.
    int color = 0;     ///< Into the skin's colours.
    int rim = 0;       ///< Slots of the same number above 0 share one rim of light.
    int shape = 0;     ///< Into the rig's cloths or cords.
};

/// The light left behind by the stretch of a bone between `from` and `to`.
struct Ribbon {
    std::string name;
    int bone = 0;
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    int color = 0;
    float life = 0;
};

struct Box {
    std::string name;
    BoxShape shape;
};

struct Skin {
    std::string name;
    std::vector<Color> colors;
    std::vector<const Picture*> pictures;  ///< For each slot, what it shows unless keyed; null for nothing.
};

/// Everything read from one `.rig.json` and the files it extends (docs/rigs.md). Lengths are design pixels from the
/// feet, facing right. Immutable, and shared by all the figures that use it.
struct Rig {
    std::string name;
    float scale = 1;
    std::vector<Bone> bones;  ///< Each after all those it depends on.
    std::vector<Dial> dials;
    std::vector<Slot> slots;  ///< Back to front.
    std::vector<ClothShape> cloths;
    std::vector<CordShape> cords;
    std::vector<Ribbon> ribbons;
    std::vector<Box> boxes;
    std::vector<Skin> skins;  ///< The first, unnamed, is the rig as written.
    std::vector<Animation> animations;
    std::vector<const Picture*> keyedPictures;  ///< A slot's `Picture` channel counts these from 1; null hides it.

    std::vector<float> setup;  ///< Every channel at rest.
    std::vector<ChannelKind> channelKinds;

    int centerBone = -1;  ///< What the figure spins about and its shadow follows.
    float shadow = 0;     ///< Half its width.
    int rimColor = 0;
    int accentColor = 0;
    BoxShape portrait;

    /// Reads the rig on first use. `name` is its asset path without ".rig.json".
    static const Rig& Get(std::string_view name);
    /// Whether `Get` has read that rig already.
    static bool IsRead(std::string_view name);

    /// The colour of its eyes, weapon and ribbons.
    Color Accent() const { return skins.front().colors.at(accentColor); }

    int DialAt(int dial) const { return MotionChannel::Count + dial; }
    int BoneAt(int bone) const { return DialAt(static_cast<int>(dials.size())) + bone * BoneChannel::Count; }
    int LookAt() const { return BoneAt(static_cast<int>(bones.size())); }
    int SlotAt(int slot) const { return LookAt() + LookChannel::Count + slot * SlotChannel::Count; }

    // Each is fatal for a name the rig lacks.
    int BoneIndex(std::string_view bone) const;
    int SlotIndex(std::string_view slot) const;
    int BoxIndex(std::string_view box) const;
    const Skin& GetSkin(std::string_view skin) const;
    const Animation& GetAnimation(std::string_view animation) const;
};

}  // namespace ember

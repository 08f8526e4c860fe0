#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tracks.h"
#include "engine/render/drawable.h"

namespace ember {

class AfterImage;
class Figure;
struct Rig;

/// What a component wants to hear from every track of a skeleton. Any of the three may be left empty.
struct SkeletonListener {
    EntryCallback onStart;
    EventCallback onEvent;
    EntryCallback onComplete;
};

/// A bone of one rig, found once by name.
enum class BoneId {};

/// Plays and draws a rig (docs/rigs.md), in the world or in the interface, with its feet at the object's origin.
/// Any name that the rig lacks is fatal. `color` tints and fades the whole figure.
///
///     auto& skeleton = object.Add<Skeleton>("heroes/yi/yi");
///     skeleton.BindBox("box", swordBox);
///     skeleton.SetAnimation(2, "attack1", false).timeScale = speed;
class Skeleton : public Drawable, private Tracks::Observer {
public:
    float timeScale = 1;        ///< Stops or slows everything, cloth included.
    float stateTimeScale = 1;   ///< Multiplies `timeScale` and each entry's own, for the tracks alone.
    bool unscaledTime = false;  ///< Ignores the world's time scale, as an interface shown in a pause must.
    float scale = 1;            ///< On top of the rig's own; hit-boxes and points grow with it.
    bool facesLeft = false;     ///< Rigs are drawn facing right. With this set, a positive X scale faces left.
    bool afterImage = false;    ///< Leaves fading copies behind while set.
    /// Draws the light along its edges, a copy of the whole figure nudged, and flashes the pictures with colours of
    /// their own by drawing them again as light: a crowd leaves both to the few that matter most.
    bool detailed = true;

    /// The world height at which the shadow stays when the figure leaves the ground. Unset, it follows the feet.
    std::optional<float> groundY;

    /// Runs at every posing, after the tracks and before limbs and aims are solved: the place to call `PlaceBone`.
    std::function<void()> onPlaceBones;

    Skeleton();
    /// `rig` is an asset path without ".rig.json".
    explicit Skeleton(std::string_view rig);
    ~Skeleton() override;

    /// Starts afresh with another rig: no tracks, no skin, the setup pose. Listeners, boxes and points stay bound.
    void SetRig(std::string_view rig);
    void SetRig(const Rig& rig);
    const Rig& GetRig() const;

    // Tracks 0 to 5. A higher track overrides what it keys; what no track keys is in the setup pose. With every track
    // empty the last pose is held.

    /// Replaces what the track plays. Listeners hear the start before this returns.
    TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
    void ClearTrack(int track);
    void ClearTracks();
    /// Null for an empty track.
    TrackEntry* Current(int track) const;
    /// The name of what the track plays, or an empty one.
    std::string_view CurrentName(int track) const;
    float Duration(std::string_view animation) const;

    /// Replaces the listener that `owner` had here, if any. It ends with its owner.
    void Listen(Component& owner, SkeletonListener listener);
    void StopListening(const Component& owner);

    void SetSkin(std::string_view name);
    /// Tints one slot until the slots are reset.
    void SetSlotColor(std::string_view slot, Color tint);
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Lights the figure up for an instant, as a hit does.
    void Flash(Color light = kWhite, float seconds = 0.14f);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    BoneId FindBone(std::string_view name) const;
    /// In the object's own space, in units.
    Vec2 BonePosition(BoneId bone) const;
    Vec2 BoneWorldPosition(BoneId bone) const;
    /// From `onPlaceBones`: holds the bone at a world point for this posing.
    void PlaceBone(BoneId bone, Vec2 worldPoint);

    /// Makes `object` a child that follows the bone's position and turn. Its right axis runs along the bone, or
    /// against it when `facesLeft`.
    void Attach(Object& object, std::string_view bone);
    /// A new child, named after the bone and attached to it: a muzzle, a hand, a place for an explosion.
    Object& AddPoint(std::string_view bone);

    /// From now on the skeleton places `object`, as its child, and shapes and switches its `Collider`: on while an
    /// animation keys the rig's box of that name, off otherwise.
    void BindBox(std::string_view box, Object& object);

    void Draw(Painter& painter) const override;
    void OnEnable() override;
    void Animate() override;

private:
    struct Listener {
        Ref<Component> owner;
        std::shared_ptr<const SkeletonListener> calls;  // Shared, so that it may replace itself while it runs.
    };

    /// An object that follows a bone or is shaped as a box. The name finds its index again in another rig.
    struct Binding {
        std::string name;
        int index = 0;
        Ref<Object> object;
        Ref<Collider> collider;
        const BoxWindow* window = nullptr;
    };

    void OnStart(TrackEntry& entry) override;
    void OnEvent(TrackEntry& entry, const std::string& event) override;
    void OnComplete(TrackEntry& entry) override;
    bool IsAwake() const override { return IsRunning(); }
    template <class Callback, class... Args>
    void Tell(Callback SkeletonListener::*callback, Args&... args);

    Figure& GetFigure() const;
    /// From the figure's space to the object's.
    Affine Stance() const;
    void Pose(float seconds);
    void PoseAtOnce();
    void Place(Object& child, const Affine& frame) const;
    void SwitchBoxes();

    std::unique_ptr<Figure> figure_;
    std::unique_ptr<AfterImage> ghosts_;
    Tracks tracks_{*this};
    std::vector<Listener> listeners_;
    std::vector<Binding> points_;
    std::vector<Binding> boxes_;
    std::optional<Vec2> lastPosition_;  // Unset until the first step after appearing.
    Color flash_ = kClear;
    float flashFading_ = 0;
};

}  // namespace ember

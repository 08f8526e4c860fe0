/*
 * Ties an animated figure to a game object: it plays tracks, poses bones, carries attached
 * children and switches hit boxes. `Animate` is the step: it advances the tracks, poses the
 * figure, moves springs and ghosts, reports, and last sets the boxes. Bones live in the figure's
 * own space, and `Stance` leads from there to the object's. Playing or querying animations needs a
 * rig first, while `Animate`, `OnEnable` and `Draw` do nothing much without one.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/after_image.h"
#include "engine/anim/figure.h"
#include "engine/anim/figure_painter.h"
#include "engine/anim/rig.h"
#include "engine/base/fatal.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

constexpr float kFlashStrength = 0.85f;

}  // namespace

Skeleton::Skeleton() = default;
Skeleton::Skeleton(std::string_view rig) { SetRig(rig); }
Skeleton::~Skeleton() = default;

void Skeleton::SetRig(std::string_view rig) { SetRig(Rig::Get(rig)); }

void Skeleton::SetRig(const Rig& rig) {
    // The tracks play animations of the old rig, whose channel numbers would not fit the new
    // figure.
    tracks_.ClearAll();
    figure_ = std::make_unique<Figure>(rig);
    ghosts_.reset();
    lastPosition_.reset();
    // Bindings keep their names so that the indices can be found again in the new rig. A rig that
    // lacks one of those bones or boxes is fatal.
    for (Binding& point : points_) point.index = rig.BoneIndex(point.name);
    for (Binding& box : boxes_) box.index = rig.BoxIndex(box.name);
}

Figure& Skeleton::GetFigure() const {
    if (!figure_) Fatal("the skeleton of \"{}\" has no rig yet", object.name);
    return *figure_;
}

const Rig& Skeleton::GetRig() const { return GetFigure().GetRig(); }

TrackEntry& Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    // Looked up first, so `figure_` is known to exist below.
    const Animation& animation = GetRig().GetAnimation(name);
    ClearTrack(track);
    if (animation.movesBones) figure_->BeginBlend(animation.blend);
    TrackEntry& entry = tracks_.Set(track, animation, loop);
    // What has only just appeared may be drawn before its first step, and has nothing to blend from.
    if (!lastPosition_) PoseAtOnce();
    return entry;
}

void Skeleton::ClearTrack(int track) {
    const TrackEntry* entry = tracks_.Current(track);
    // Must come before the track is cleared, since the blend time is read from the entry that is
    // about to go.
    if (entry && entry->Played().movesBones) figure_->BeginBlend(entry->Played().blend);
    tracks_.Clear(track);
}

void Skeleton::ClearTracks() { tracks_.ClearAll(); }
TrackEntry* Skeleton::Current(int track) const { return tracks_.Current(track); }

std::string_view Skeleton::CurrentName(int track) const {
    const TrackEntry* entry = Current(track);
    return entry ? entry->Name() : std::string_view();
}

float Skeleton::Duration(std::string_view animation) const { return GetRig().GetAnimation(animation).duration; }

void Skeleton::Listen(Component& owner, SkeletonListener listener) {
    // An owner has at most one listener: a second call replaces the first. Otherwise an emptied
    // place is reused before the list grows.
    auto place = std::ranges::find_if(listeners_, [&](const Listener& old) { return old.owner == &owner; });
    if (place == listeners_.end()) place = std::ranges::find_if(listeners_, [](auto& old) { return !old.owner; });
    if (place == listeners_.end()) place = listeners_.emplace(place);
    *place = {owner, std::make_shared<const SkeletonListener>(std::move(listener))};
}

void Skeleton::StopListening(const Component& owner) {
    for (Listener& listener : listeners_) {
        // Emptied rather than erased, so that the indices in a running `Tell` still point at the
        // same listeners.
        if (listener.owner == &owner) listener = {};
    }
}

template <class Callback, class... Args>
void Skeleton::Tell(Callback SkeletonListener::*callback, Args&... args) {
    // A callback may call `Listen` and make the vector reallocate, so this goes by index and reads
    // the size anew each time.
    for (size_t i = 0; i < listeners_.size(); ++i) {
        // The copy shares ownership of the callbacks, which keeps them alive even if the one
        // running replaces or removes its own listener.
        const Listener listener = listeners_[i];
        if (!listener.owner || listener.owner->object.IsDestroyed()) continue;
        if (const Callback& call = *listener.calls.*callback) call(args...);
    }
}

void Skeleton::OnStart(TrackEntry& entry) { Tell(&SkeletonListener::onStart, entry); }
void Skeleton::OnEvent(TrackEntry& entry, const std::string& event) { Tell(&SkeletonListener::onEvent, entry, event); }
void Skeleton::OnComplete(TrackEntry& entry) { Tell(&SkeletonListener::onComplete, entry); }

void Skeleton::SetSkin(std::string_view name) { GetFigure().SetSkin(GetRig().GetSkin(name)); }

void Skeleton::SetSlotColor(std::string_view slot, Color tint) {
    GetFigure().SetSlotTint(GetRig().SlotIndex(slot), tint);
}

void Skeleton::Flash(Color light, float seconds) {
    flash_ = light.Faded(kFlashStrength);
    // Alpha lost per second: 0.85 over half a second is 1.7. The lower bound avoids dividing by
    // zero, and such a flash is gone after one step.
    flashFading_ = flash_.a / std::max(seconds, kStepSeconds);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() { GetFigure().ResetBones(); }
void Skeleton::SetSlotsToSetupPose() { GetFigure().ResetSlots(); }

Affine Skeleton::Stance() const {
    // Turns design pixels into the object's units. Facing left mirrors x alone, so `y.y` keeps the
    // plain size, which `SwitchBoxes` relies on.
    const float size = scale * GetRig().scale / kPixelsPerUnit;
    return Affine::From({0, 0}, 0, {facesLeft ? -size : size, size});
}

BoneId Skeleton::FindBone(std::string_view name) const { return BoneId{GetRig().BoneIndex(name)}; }

Vec2 Skeleton::BonePosition(BoneId bone) const {
    return Stance().Point(GetFigure().Bones()[static_cast<size_t>(bone)].origin);
}

Vec2 Skeleton::BoneWorldPosition(BoneId bone) const { return object.WorldTransform().Point(BonePosition(bone)); }

void Skeleton::PlaceBone(BoneId bone, Vec2 worldPoint) {
    // The way back from the world through the object and the stance, as pins are given in the
    // figure's space.
    GetFigure().Pin(static_cast<int>(bone), (object.WorldTransform() * Stance()).Inverse().Point(worldPoint));
}

void Skeleton::Attach(Object& child, std::string_view bone) {
    if (child.Parent() != &object) child.SetParent(&object, false);
    // Clears out children that are gone, and this child's earlier binding, so that it follows one
    // bone at a time.
    std::erase_if(points_, [&](const Binding& point) { return !point.object || point.object == &child; });
    points_.push_back({std::string(bone), GetRig().BoneIndex(bone), child});
    // Placed now, so the child is not left at its old spot until the next pose.
    Place(child, figure_->Bones()[points_.back().index]);
}

Object& Skeleton::AddPoint(std::string_view bone) {
    Object& point = object.AddChild(std::string(bone));
    Attach(point, bone);
    return point;
}

void Skeleton::BindBox(std::string_view box, Object& child) {
    if (child.Parent() != &object) child.SetParent(&object, false);
    boxes_.push_back({std::string(box), GetRig().BoxIndex(box), child, child.Get<Collider>()});
    // The child needs its `Collider` before it is bound. It stays off until a window for this box
    // opens.
    boxes_.back().collider->SetEnabled(false);
}

void Skeleton::Place(Object& child, const Affine& frame) const {
    child.SetLocalPosition(Stance().Point(frame.origin));
    // The mirror reverses the sense of turning, so a bone at 30 degrees gives the child -30 when
    // facing left.
    child.SetLocalRotation(facesLeft ? -AngleOf(frame.x) : AngleOf(frame.x));
}

void Skeleton::OnEnable() {
    // Forgets the old place, or the jump to a new one would reach the springs as a huge movement.
    lastPosition_.reset();
    flash_ = kClear;
    if (ghosts_) ghosts_->Clear();
    if (!figure_) return;
    PoseAtOnce();
    // A box left on by a former life must not strike before this one's first step.
    for (Binding& box : boxes_) {
        if (box.collider) box.collider->SetEnabled(false);
    }
}

void Skeleton::Animate() {
    if (!figure_) return;
    // `timeScale` slows everything timed by `seconds`, including springs and ghosts, while
    // `stateTimeScale` touches just the tracks and the pose. The flash below ignores both.
    const float seconds = (unscaledTime ? kStepSeconds : DeltaTime()) * timeScale;
    flash_.a = std::max(flash_.a - flashFading_ * kStepSeconds, 0.f);
    tracks_.Advance(seconds * stateTimeScale);
    Pose(seconds * stateTimeScale);

    const Affine placement = object.WorldTransform() * Stance();
    // On the first step there is no last position, so the movement is zero.
    const Vec2 moved = placement.origin - lastPosition_.value_or(placement.origin);
    lastPosition_ = placement.origin;
    figure_->StepSprings(placement.Inverse().Vector(moved), seconds);
    if (afterImage && !ghosts_) ghosts_ = std::make_unique<AfterImage>();
    // Stepped even after `afterImage` is switched off, with the flag passed along.
    if (ghosts_) ghosts_->Step(*figure_, placement, afterImage, seconds);

    // Comes after posing, so the bones are up to date by now, and before `SwitchBoxes`, so a track
    // changed here already counts for this step's boxes.
    tracks_.Report();
    SwitchBoxes();
}

void Skeleton::Pose(float seconds) {
    figure_->Key(tracks_, seconds);
    // Runs between keying and solving, so bones it pins with `PlaceBone` are there for `Solve`.
    if (onPlaceBones) onPlaceBones();
    figure_->Solve();
    for (const Binding& point : points_) {
        Object* child = point.object.Get();
        // A child that was given another parent keeps its binding but is no longer moved.
        if (child && child->Parent() == &object) Place(*child, figure_->Bones()[point.index]);
    }
}

void Skeleton::PoseAtOnce() {
    // A blend of no length and a step of no time show the tracks' present pose without a
    // transition.
    figure_->BeginBlend(0);
    Pose(0);
    figure_->Settle();
}

void Skeleton::SwitchBoxes() {
    for (Binding& box : boxes_) {
        Collider* collider = box.collider.Get();
        if (!collider) continue;
        const BoxWindow* window = tracks_.OpenWindow(box.index);
        // Two blows with no step between them are still two: the box leaves its targets, to enter them again.
        const bool followsAnother = window && box.window && window != box.window && collider->Enabled();
        box.window = window;
        // For a new blow the collider goes off here and on again below, within the same step.
        if (!window || followsAnother) collider->SetEnabled(false);
        if (!window) continue;

        const BoxShape& shape = window->shape;
        // A negative bone means the shape is measured from the figure itself.
        const Affine frame = shape.bone < 0 ? Affine{} : BuiltFrame(GetRig(), figure_->Bones(), shape.bone);
        const Vec2 size = Vec2{Length(frame.x), Length(frame.y)} * Stance().y.y;
        Place(*box.object, frame * Affine::From(shape.center));
        collider->shape =
            shape.radius > 0 ? Shape::Circle(shape.radius * std::max(size.x, size.y)) : Shape::Box(shape.size * size);
        collider->SetEnabled(true);
    }
}

void Skeleton::Draw(Painter& painter) const {
    if (!figure_ || color.a <= 0) return;
    const Affine placement = UnitPlacement(painter) * Stance();
    if (ghosts_) ghosts_->Draw(painter, *figure_, color.a);

    FigureStyle style{.tint = color, .flash = flash_, .detailed = detailed};
    // Brings the ground into the figure's space, capped at the feet. With the origin at 50 and a
    // scale of 2, ground at 30 gives -10, and ground at 60 gives 0 instead of 5.
    if (groundY && placement.y.y > 0) style.ground = std::min((*groundY - placement.origin.y) / placement.y.y, 0.f);
    DrawFigure(painter, *figure_, placement, style);
}

}  // namespace ember

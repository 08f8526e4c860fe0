/*
 * Stores Ekko's past steps in a ring and moves the shadow that walks them. GetInput only sets a
 * target, a facing and a walking flag; Update then eases the shadow there and picks its animation.
 */
#include "heroes/ekko/shadow_ekko.h"

#include <algorithm>

#include "battle/fighter/draw_order.h"
#include "battle/fighter/entity_play_animation.h"
#include "core/screen/resolution.h"
#include "engine/anim/skeleton.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view kRig = "heroes/ekko/ekko", kTrail = "heroes/ekko/ekko#shadow";
constexpr std::string_view kIdle = "idle", kRun = "run";
constexpr Color kShadowTint = Color::Hex(0x8a86c8, 0.5f);

}  // namespace

// Also works from a capacity of zero, which grows to one.
void Replay::PushBack(const Footstep& step) {
    const int capacity = static_cast<int>(steps_.size());
    if (count_ == capacity) {
        // Unrolled oldest first into a ring twice the size.
        std::vector<Footstep> grown(std::max(1, 2 * capacity));
        // With a capacity of 4 and the head at 2, slots 2, 3, 0, 1 are copied to 0, 1, 2, 3.
        for (int i = 0; i < count_; ++i) grown[i] = steps_[(head_ + i) % capacity];
        steps_ = std::move(grown);
        head_ = 0;
    }
    steps_[(head_ + count_) % steps_.size()] = step;
    ++count_;
}

// Call it only when Empty() is false, as the count is not checked here.
void Replay::PopFront() {
    head_ = (head_ + 1) % static_cast<int>(steps_.size());
    --count_;
}

void BuildShadowEkko(Object& object) {
    auto& skeleton = object.Add<Skeleton>(kRig);
    skeleton.sortingOrder = DrawOrder::kHero - 2;  // Behind him and the enemies alike.
    skeleton.groundY = Resolution::Ins->groundY;
    skeleton.color = kShadowTint;
    object.AddChild("trail").Add<Effect>(kTrail).sortingOrder = DrawOrder::kHero - 3;
    object.Add<ShadowEkko_Input>();
}

void ShadowEkko_Input::OnCreate() {
    nextPos_ = object.Position().x;
    object.Get<Skeleton>().SetAnimation(EntityPlayAnimation::mainTrack, kIdle, true);
}

void ShadowEkko_Input::GetInput(const Footstep& step) {
    nextPos_ = step.x;
    // The product is negative only when the two point opposite ways.
    if (step.facing * object.LocalScale().x < 0) Flip();
    isWalking_ = step.isWalking;
}

void ShadowEkko_Input::Flip() { object.SetScaleX(-object.LocalScale().x); }

void ShadowEkko_Input::Update() {
    if (isR) return;
    // Equal flags mean the animation is out of date, so it is set on a change and not on each
    // frame.
    if (isWalking_ == isIdle_) {
        isIdle_ = !isWalking_;
        object.Get<Skeleton>().SetAnimation(EntityPlayAnimation::mainTrack, isIdle_ ? kIdle : kRun, true);
    }
    const float x = object.Position().x;
    object.SetX(x + (nextPos_ - x) * std::min(DeltaTime() * kFollowRate, 1.f));
}

}  // namespace ember

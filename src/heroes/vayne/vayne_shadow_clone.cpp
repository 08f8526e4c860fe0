/*
 * Moves W's decoy through its short life: OnInstance resets it and starts Run, which picks a
 * direction for each leg while Update does the moving, then fades and hides it.
 */
#include "heroes/vayne/vayne_shadow_clone.h"

#include "battle/fighter/contacts.h"
#include "core/helpers/game_helper.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

constexpr int kFewestLegs = 5, kMostLegs = 7;

}  // namespace

void Vayne_ShadowClone::OnCreate() { skeleAnim = object.Get<Skeleton>(); }

void Vayne_ShadowClone::OnInstance(float runSpeed, bool isOnUlt) {
    // A decoy used again may still have its last run going, which would turn and hide the new one.
    run_.Stop();
    skeleAnim->ClearTracks();
    skeleAnim->SetAnimation(0, isOnUlt ? moveUlt : move, true);
    speed = runSpeed;
    // The last run ended with a fade to nothing.
    skeleAnim->SetAlpha(1);
    direction = Sign(object.LocalScale().x);
    run_ = StartRoutine(Run());
}

float Vayne_ShadowClone::GetDirection() { return Rng().Chance(0.5f) ? -1.f : 1.f; }

Routine Vayne_ShadowClone::Run() {
    const int legs = Rng().Between(kFewestLegs, kMostLegs);
    // The legs share one total, so their number does not change its life: six take 2.4 / 6 = 0.4 s
    // each.
    const float leg = timeExist / static_cast<float>(legs);
    for (int i = 0; i < legs; ++i) {
        direction = GetDirection();
        object.SetLocalScale({direction, 1});
        co_await Seconds{leg};
    }
    // Update goes on during the fade; with no speed it holds the decoy in place.
    speed = 0;
    GameHelper::SkeletonAlpha(*skeleAnim, 1, 0, fadeSeconds);
    co_await Seconds{fadeSeconds};
    object.Hide();
}

// It stays on the field, running on the spot at its edge until its next leg.
void Vayne_ShadowClone::Update() {
    const float edge = Resolution::Ins->maxSizeX;
    object.SetX(std::clamp(object.Position().x + speed * direction * DeltaTime(), -edge, edge));
}

void Vayne_ShadowClone::OnTriggerEnter(Collider& other) {
    if (other.object.tag == Tags::ENEMY_BULLET) other.object.Hide();
}

}  // namespace ember

/*
 * Takes a pooled pet through a fixed chain: it comes out, runs, goes off and leaves a blast. The
 * end of an animation or a timer moves it on, and touching a hero cuts the chain short. Update
 * moves it every frame by velocity_, which is zero except during the run.
 */
#include "bosses/b7/b7_pet.h"

#include "bosses/b6/b6_shared.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "engine/anim/skeleton.h"

namespace ember {
namespace {

constexpr std::string_view move = "move", move2 = "move2", skill4_2 = "skill4_2", skill4_3 = "skill4_3";
constexpr float kRunPace = 1.3f, kDashShare = 1.5f, kExplosionScale = 1.2f;
constexpr Vec2 kBody{0.7f, 0.6f};

}  // namespace

B7_Pet::B7_Pet() {
    skeleAnim_ = object.Add<Skeleton>("bosses/b7/pet");
    AddHazardTrigger(object, Shape::Box(kBody, {0, kBody.y / 2}));
}

void B7_Pet::OnInstance(float damage, float direction) {
    // Set here rather than in Run, so a hero touched while the pet is still coming out sets it off
    // too.
    isCanAT_ = true;
    hideTween_.Kill();
    damage_ = damage;
    direction_ = direction;
    velocity_ = 0;
    object.SetLocalScale({direction, 1});
    skeleAnim_->ClearTracks();
    skeleAnim_->SetToSetupPose();
    skeleAnim_->SetAnimation(0, skill4_2, false).onComplete = [this](TrackEntry&) { Run(); };
}

void B7_Pet::Run() {
    const bool dashes = Rng().Value() > 0.5f;
    skeleAnim_->ClearTracks();
    skeleAnim_->SetAnimation(0, dashes ? move2 : move, true).timeScale = kRunPace;
    // At the default speed of 3.2 a dash makes 4.8, which covers 14.4 in the 3 seconds of the run,
    // against 9.6 without it.
    velocity_ = direction_ * speed * (dashes ? kDashShare : 1);
    hideTween_ = DelayedCall(timeExist, [this] { GoOff(); });
}

void B7_Pet::Update() { object.Move({velocity_ * DeltaTime(), 0}); }

void B7_Pet::OnHitHero(IHealth& /*victim*/) {
    if (isCanAT_) GoOff();
}

// Once going off it cannot be set off again, so it explodes once.
void B7_Pet::GoOff() {
    isCanAT_ = false;
    velocity_ = 0;
    // GoOff has no check of its own, so after a touch the run's timer would start the ending
    // again.
    hideTween_.Kill();
    skeleAnim_->ClearTracks();
    skeleAnim_->SetAnimation(0, skill4_3, false).onComplete = [this](TrackEntry&) { Explode(); };
}

void B7_Pet::Explode() {
    object.Hide();
    auto& blast = EnemyObjPooler::ins->GetObject<B6_Skill1Exp>(EnemyObjType::B6_skill1Exp, object.Position());
    blast.object.SetLocalScale(kExplosionScale);
    blast.SetUpUlt(damage_);
}

}  // namespace ember

/*
 * Reads the fighter's flags in each late update and hides, shows and moves a single child object,
 * which is kept from one stun to the next.
 */
#include "battle/fighter/stun_stars.h"

#include "battle/fighter/entity.h"
#include "engine/anim/rig.h"
#include "engine/anim/skeleton.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view kHeadBone = "head";
constexpr float kAboveHead = 0.42f;

}  // namespace

void StunStars::LateUpdate() {
    // Either of the last two flags hides the stars while the stun itself may still be running.
    const bool dazed = fighter_.status.isStun && !fighter_.isThrownAway && !fighter_.isKeepAway;
    if (!stars_) {
        if (!dazed) return;
        stars_ = object.AddChild("stunStars");
        stars_->Add<Effect>("effects/common#stun");
    }
    stars_->SetActive(dazed);
    // The gap grows with the rig: at a scale of 2 the stars stand 0.84 above the head.
    if (dazed) stars_->SetPosition(Head() + Vec2{0, kAboveHead * skeleton_.scale});
}

Vec2 StunStars::Head() const {
    // Machines have none.
    const bool hasHead = IndexOfName(skeleton_.GetRig().bones, kHeadBone) >= 0;
    return hasHead ? skeleton_.BoneWorldPosition(skeleton_.FindBone(kHeadBone)) : fighter_.hitPoint->Position();
}

}  // namespace ember

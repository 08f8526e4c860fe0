/*
 * Runs the trap as a chain of timed stages, each starting the next: slide, armed, fuse, bloom. The
 * collider is on only in the armed stage, so an enemy cannot set it off while it slides.
 */
#include "heroes/jhin/jhin_trap.h"

#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::string_view kSliding = "heroes/jhin/jhin#trap_slide", kArmed = "heroes/jhin/jhin#trap_armed";
constexpr std::string_view kFuse = "heroes/jhin/jhin#trap_fuse";

}  // namespace

void Jhin_Skill3::OnInstance(Player& hero) {
    SkillObject::OnInstance(hero);
    isExp = false;
    col->SetEnabled(false);
    object.Get<Effect>().Play(kSliding);
    MoveXTo(object, object.Position().x + kSlide * Facing(), kSlideSeconds).OnComplete([this] { Arm(); });
}

void Jhin_Skill3::Arm() {
    col->SetEnabled(true);
    object.Get<Effect>().Play(kArmed);
    Invoke(kArmedSeconds, [this] { LightFuse(); });
}

void Jhin_Skill3::LightFuse() {
    // A touch 3.8 s after arming leaves the 4 s timer to fall due within the 0.4 s fuse; this
    // drops that second call.
    if (isExp) return;
    isExp = true;
    col->SetEnabled(false);
    object.Get<Effect>().Play(kFuse);
    Invoke(kFuseSeconds, [this] { Bloom(); });
}

void Jhin_Skill3::Bloom() {
    if (p) Cast<AreaStrike>(PlayerCompositeType::Jhin_Skill3Exp, *p, object.Position());
    object.Hide();
}

}  // namespace ember

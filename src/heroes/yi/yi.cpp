/*
 * Puts Yi's object together from his animation driver, the sword's hit-box and two auras, which
 * the driver shows and hides itself, and registers the builder under his hero type.
 */
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "heroes/yi/yi_play_animation.h"

namespace ember {
namespace {

void BuildYi(Object& object) {
    auto& yi = BuildHero<Yi_PlayAnimation>(object, HeroType::MasterYin, EffectType::Yi_Impact);
    yi.box = AddHitBox(object, "box", AttackType::A);
    yi.calm = AddAura(object, "heroes/yi/yi#calm");
    yi.embers = AddAura(object, "heroes/yi/yi#embers");
}

}  // namespace

void RegisterYi() { Templates::Add(HeroType::MasterYin, BuildYi); }

}  // namespace ember

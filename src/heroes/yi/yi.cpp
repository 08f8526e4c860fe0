#include "battle/hero/hero_builder.h"
#include "heroes/yi/yi_play_animation.h"

namespace ember {
namespace {

void BuildYi(Object& object) {
    BuildHero<Yi_PlayAnimation>(object, HeroType::MasterYin, EffectType::Yi_Impact);
    AddHitBox(object, "box", AttackType::A);
}

}  // namespace

void RegisterYi() { Templates::Add(HeroType::MasterYin, BuildYi); }

}  // namespace ember

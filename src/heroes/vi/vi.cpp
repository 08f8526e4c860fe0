/*
 * Builds Vi with a hit box for each kind of blow and the auras of Q and W, and registers her.
 */
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "heroes/vi/vi_input.h"
#include "heroes/vi/vi_play_animation.h"

namespace ember {
namespace {

void BuildVi(Object& object) {
    auto& vi = BuildHero<Vi_PlayAnimation, Vi_Input>(object, HeroType::Viih, EffectType::Vi_Impact);
    // The kit keeps all four boxes because each has its own list of enemies hit, cleared at
    // different moments.
    vi.nBox = AddHitBox<Vi_Attack>(object, "nBox", AttackType::A);
    vi.qBox = AddHitBox<Vi_Attack>(object, "qBox", AttackType::Q);
    vi.eBox = AddHitBox<Vi_Attack>(object, "eBox", AttackType::E);
    vi.rBox = AddHitBox<Vi_Attack>(object, "rBox", AttackType::R);
    vi.qFx = AddAura(object, "heroes/vi/vi#stoke");
    vi.wFx = AddAura(object, "heroes/vi/vi#peal_aura");
}

}  // namespace

void RegisterVi() { Templates::Add(HeroType::Viih, BuildVi); }

}  // namespace ember

/*
 * Registers the effect templates around a key that is already taken and checks that the earlier
 * template stays, while a free key gets a reusable effect.
 */
#include "core/pools/effect_templates.h"

#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

TEST(EffectTemplates, AnEffectNamedForAKeyIsPooledUnlessCodeHasTakenTheKey) {
    World world;
    Instantiate("pools", AddPoolers);
    Templates::Add(EffectType::E_Punch, [](Object&) {});
    RegisterEffectTemplates();
    EXPECT_FALSE(EffectPooler::ins->GetObject(EffectType::E_Punch, {0, 0}).Find<Effect>());

    Object& first = EffectPooler::ins->GetObject(EffectType::Yi_Impact, {0, 0});
    // Long enough for the effect to end and hide its object, which the next request then reuses,
    // rewound.
    world.Run(0.6f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(&EffectPooler::ins->GetObject(EffectType::Yi_Impact, {0, 0}), &first);
    EXPECT_FALSE(first.Get<Effect>().IsDone());
}

}  // namespace
}  // namespace ember

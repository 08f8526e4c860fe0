/*
 * Strikes the same spot or foe repeatedly and counts what appears: numbers, sparks and ice. The
 * tests find these by walking the world's objects and matching names, and an object counts as
 * showing while it is active, because a pooled one stays in the world after use. Most checks
 * therefore depend on how much game time lies between two blows: close ones share or stack, later
 * ones start anew. Two tests also strike far more often than the limits on numbers and sparks
 * allow.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "battle/fighter/damage_text.h"
#include "battle/fighter/hit_feedback.h"
#include "core/pools/effect_type.h"
#include "core/pools/pool_needs.h"
#include "engine/render/effect.h"
#include "playtest/census.h"
#include "support/game_test.h"

namespace ember {
namespace {

using DamageTextTest = GameTest;

constexpr float kTextHeight = 0.3f;  // 30 design pixels.
// The most a number may stand above its spot when no other is in its way.
constexpr float kHighestRise = 0.5f;

TEST_F(DamageTextTest, BlowsOnOneSpotStackTheirNumbersUntilTheyFade) {
    EnterArena();
    const Vec2 spot{1, 0};
    std::vector<float> heights;
    for (int i = 0; i < 3; ++i) heights.push_back(ShowFloatingText(spot, EffectType::DamageTxt).Position().y);
    // Sorted because only the gaps matter, not which of the three numbers went highest.
    std::ranges::sort(heights);
    EXPECT_GE(heights[1] - heights[0], kTextHeight);
    EXPECT_GE(heights[2] - heights[1], kTextHeight);

    game.Wait(1);
    // After a second the first three no longer take up room, so a new number starts low again; the
    // tiny margin is for float rounding.
    EXPECT_LE(ShowFloatingText(spot, EffectType::DamageTxt).Position().y, spot.y + kHighestRise + 1e-4f);
}

TEST_F(DamageTextTest, AFlurryOnOneFoeAddsUpInOneNumberThatPopsLessForEachRepeat) {
    EnterArena();
    Enemy& foe = Dummy(2);
    Enemy& beside = Dummy(2);
    const auto numbers = [] {
        std::vector<std::string> shown;
        ForEachObject([&](Object& object) {
            const bool isNumber = object.name == "DamageTxt" || object.name == "CritDamageText";
            if (isNumber && object.IsActive()) shown.push_back(object.Get<DamageText>().dmgTxt->text);
        });
        // The order is that of text, not of value, which is why "-250" comes before "-30" in the
        // expected lists.
        std::ranges::sort(shown);
        return shown;
    };
    // Gives 0 when no active number has this text. With two of the same text the last one found
    // would win, so each text looked up here is unique.
    const auto scaleOf = [](std::string_view text) {
        float scale = 0;
        ForEachObject([&](Object& object) {
            const auto* number = object.IsActive() ? object.Find<DamageText>() : nullptr;
            if (number && number->dmgTxt->text == text) scale = number->dmgTxt->object.LocalScale().x;
        });
        return scale;
    };

    // Four blows of 100, 0.05 s apart, must end as a single "-400" and not as four numbers.
    for (int blow = 0; blow < 4; ++blow) {
        foe.CreateDamageTxt(100, false);
        game.Wait(0.05f);
    }
    EXPECT_EQ(numbers(), std::vector<std::string>{"-400"});
    // The fifth blow turns the same number into "-500". Its scale is read one step after the blow,
    // as is that of "-30" below, so the two pops are compared at the same age.
    foe.CreateDamageTxt(100, false);
    game.Step();
    const float repeatPop = scaleOf("-500");
    beside.CreateDamageTxt(30, false);
    foe.CreateDamageTxt(250, true);
    game.Step();
    EXPECT_EQ(numbers(), (std::vector<std::string>{"-250", "-30", "-500"}))
        << "another foe on the same spot, and a critical blow, have numbers of their own";
    EXPECT_GT(scaleOf("-30"), repeatPop) << "a repeat pops less than a first blow";
    EXPECT_GT(repeatPop, 1);

    // Once the number has risen, the flurry goes on in a new one.
    game.Wait(0.4f);
    foe.CreateDamageTxt(100, false);
    EXPECT_EQ(numbers(), (std::vector<std::string>{"-100", "-250", "-30", "-500"}));
}

TEST_F(DamageTextTest, AFlurryShowsItsLatestNumbersAndTheirPoolIsNotWarmedPastThem) {
    EnterArena();
    // With showing set it counts the active numbers, otherwise the idle ones in the pool too.
    // Objects with a parent are left out.
    const auto numbers = [](bool showing) {
        int count = 0;
        ForEachObject([&](Object& object) {
            count += object.name == "DamageTxt" && (!showing || object.IsActive()) && !object.Parent();
        });
        return count;
    };
    std::vector<Object*> shown;
    for (int blow = 0; blow < 100; ++blow)
        shown.push_back(&ShowFloatingText({blow * 0.8f - 40, 0}, EffectType::DamageTxt));
    EXPECT_EQ(numbers(true), static_cast<int>(DamageText::kMostShown));
    EXPECT_TRUE(shown.back()->IsActive()) << "the latest blow shows";

    // Three hundred foes at once would want far more numbers than can float.
    FightCast crowd;
    crowd.fighters = {{"E6", 300}};
    crowd.foesAtOnce = 300;
    WarmFieldPools(crowd);
    EXPECT_LE(numbers(false), static_cast<int>(DamageText::kMostShown) + 1);
}

TEST_F(DamageTextTest, BlowsOfOneKindOnOneSpotShareASparkButEachShowsItsNumber) {
    EnterArena();
    const auto sparksShowing = [] {
        int count = 0;
        ForEachObject([&](Object& object) { count += object.IsActive() && object.name == "Yi_Impact"; });
        return count;
    };
    const Vec2 spot{1, 0};
    // Later counts are relative to this one: the five blows add one spark, and the blow one unit
    // away adds another. The Leona_Impact blow adds none, as only Yi_Impact is counted.
    const int before = sparksShowing();
    for (int i = 0; i < 5; ++i) ShowHitEffect(spot, EffectType::Yi_Impact, 1);
    EXPECT_EQ(sparksShowing(), before + 1);

    ShowHitEffect(spot + Vec2{1, 0}, EffectType::Yi_Impact, 1);
    ShowHitEffect(spot, EffectType::Leona_Impact, 1);
    EXPECT_EQ(sparksShowing(), before + 2) << "another spot has a spark of its own, as another kind does";

    game.Wait(0.1f);
    ShowHitEffect(spot, EffectType::Yi_Impact, 1);
    EXPECT_EQ(sparksShowing(), before + 3) << "a later blow has a new spark";

    // A sweep through a crowd marks eight foes at most, and marks again once those have faded.
    game.Wait(1);
    const auto sweep = [&] {
        for (int foe = 0; foe < 30; ++foe) ShowHitEffect({foe - 15.f, 0}, EffectType::Yi_Impact, 1);
    };
    // Taken after a second of quiet, so the sweep's own sparks are the whole difference: 30 blows,
    // one unit apart, give 8.
    const int calm = sparksShowing();
    sweep();
    EXPECT_EQ(sparksShowing(), calm + 8);
    game.Wait(1);
    sweep();
    EXPECT_EQ(sparksShowing(), calm + 8);
}

TEST_F(DamageTextTest, FightersFrozenOnOneSpotShareAnIceThatHoldsForTheLongestFreeze) {
    EnterArena();
    const auto icesHolding = [] {
        int count = 0;
        ForEachObject([&](Object& object) {
            const Effect* ice = object.IsActive() && object.name == "Ashe_FreezeIce" ? object.Find<Effect>() : nullptr;
            // Being active is not enough: an ice counts only while it still holds.
            count += ice && ice->Holding();
        });
        return count;
    };
    const Vec2 spot{1, 0}, beside = spot + Vec2{0.3f, 0};
    HoldEffect(EffectType::Ashe_FreezeIce, spot, Vec2(1), 1);
    HoldEffect(EffectType::Ashe_FreezeIce, beside, Vec2(1), 2);
    EXPECT_EQ(icesHolding(), 1);
    HoldEffect(EffectType::Ashe_FreezeIce, beside, Vec2(1.5f), 1);
    HoldEffect(EffectType::Ashe_FreezeIce, spot + Vec2{2, 0}, Vec2(1), 1);
    EXPECT_EQ(icesHolding(), 3) << "a bigger fighter, and one further off, have ice of their own";
    // At 1.5 s the two holds of 1 s are over, while the shared ice was extended to 2 s by the
    // second freeze.
    game.Wait(1.5f);
    EXPECT_EQ(icesHolding(), 1) << "the shared ice holds for the longer freeze";
}

}  // namespace
}  // namespace ember

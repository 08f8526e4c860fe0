#include <algorithm>

#include "battle/fighter/hit_feedback.h"
#include "support/game_test.h"

namespace ember {
namespace {

using DamageTextTest = GameTest;

constexpr float kTextHeight = 0.3f;  // 30 design pixels.
constexpr float kHighestRise = 0.5f;

TEST_F(DamageTextTest, BlowsOnOneSpotStackTheirNumbersUntilTheyFade) {
    EnterArena();
    const Vec2 spot{1, 0};
    std::vector<float> heights;
    for (int i = 0; i < 3; ++i) heights.push_back(ShowFloatingText(spot, EffectType::DamageTxt).Position().y);
    std::ranges::sort(heights);
    EXPECT_GE(heights[1] - heights[0], kTextHeight);
    EXPECT_GE(heights[2] - heights[1], kTextHeight);

    game.Wait(1);
    EXPECT_LE(ShowFloatingText(spot, EffectType::DamageTxt).Position().y, spot.y + kHighestRise + 1e-4f);
}

}  // namespace
}  // namespace ember

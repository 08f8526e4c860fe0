/*
 * Stuns a dummy for 1 s and finds its stars above the hit point after 0.5 s and switched off after
 * 1.1 s.
 */
#include "support/game_test.h"

namespace ember {
namespace {

using StunStarsTest = GameTest;

TEST_F(StunStarsTest, CircleOverTheHeadOnlyWhileTheStunLasts) {
    EnterArena();
    Enemy& dummy = Dummy(2);
    dummy.Stun(1);
    game.Wait(0.5f);
    const Object* stars = dummy.object.FindChild("stunStars");
    ASSERT_TRUE(stars && stars->IsActive());
    EXPECT_GT(stars->Position().y, dummy.hitPoint->Position().y);
    game.Wait(0.6f);
    EXPECT_FALSE(stars->IsActive());
}

}  // namespace
}  // namespace ember

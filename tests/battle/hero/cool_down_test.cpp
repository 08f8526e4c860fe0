/*
 * Starts a 6 s cooldown, runs it to a chosen point and changes what is left, watching when it
 * turns ready and when Tick reports it.
 */
#include <gtest/gtest.h>

#include "battle/hero/cool_down.h"

namespace ember {
namespace {

// Ticks off the difference: for 4 s left, 2 of the 6 s are spent.
CoolDown Running(float remaining) {
    CoolDown coolDown{.full = 6};
    coolDown.Start();
    coolDown.Tick(coolDown.full - remaining);
    return coolDown;
}

TEST(CoolDown, ARefundReplacesWhatIsLeftAndTheReadyCallFollowsInTheNextStep) {
    for (const float left : {6.f, 1.f}) {
        CoolDown coolDown = Running(left);
        coolDown.SetRemaining(3);
        EXPECT_EQ(coolDown.remaining, 3) << left << " s left";
        EXPECT_FALSE(coolDown.isReady);
    }
    CoolDown spent = Running(4);
    spent.SetRemaining(0);
    EXPECT_FALSE(spent.isReady);
    EXPECT_TRUE(spent.Tick(1.f / 60)) << "the ready call is skipped";
}

TEST(CoolDown, ACutThatEndsTheWaitMakesItReadyAtOnceWithoutTheReadyCall) {
    CoolDown coolDown = Running(0.5f);
    // Taking 1 s from 0.5 s stops at 0, not at -0.5.
    coolDown.Shorten(1);
    EXPECT_TRUE(coolDown.isReady);
    EXPECT_EQ(coolDown.remaining, 0);
    EXPECT_FALSE(coolDown.Tick(1.f / 60));

    CoolDown longer = Running(5);
    longer.Shorten(1);
    EXPECT_FLOAT_EQ(longer.remaining, 4);
    EXPECT_FALSE(longer.isReady);
}

}  // namespace
}  // namespace ember

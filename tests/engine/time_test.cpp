/*
 * Checks how timers, routines, tweens and sequences follow the clock, and what ends them. The
 * fixture gives each test a world with one object and one actor, and a shared callback that counts
 * its firings. Tests start timed work, run the world and compare that count and the object's pose.
 */
#include <gtest/gtest.h>

#include "engine/scene/component.h"

namespace ember {
namespace {

struct Actor : Component {
    int count = 0;

    Routine Tick(float interval) {
        for (;;) {
            ++count;
            co_await Seconds{interval};
        }
    }

    Routine HideAndCarryOn() {
        co_await NextFrame{};
        const std::string local(100, 'x');
        object.Hide();
        // The body runs on to its next wait after hiding its own object, so the local string must
        // still be alive here. The routine is never resumed to set -1.
        count += static_cast<int>(local.size());
        co_await NextFrame{};
        count = -1;
    }
};

struct Time : testing::Test {
    World world;
    Object& object = Instantiate("actor");
    Actor& actor = object.Add<Actor>();
    int fired = 0;
    Action fire = [this] { ++fired; };
};

TEST_F(Time, OnlyDelayedCallsRunThroughAPause) {
    SetTimeScale(0);
    actor.DelayedCall(-1, fire);
    actor.DelayedCall(0.5f, fire);
    actor.Invoke("late", 0.1f, [this] { fired += 100; });
    actor.StartRoutine(actor.Tick(0.1f));
    actor.MoveXTo(object, 5, 0.1f);

    world.Run(0.5f - kStepSeconds);
    EXPECT_EQ(fired, 1);
    world.Step();
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(actor.count, 1);
    EXPECT_EQ(object.Position().x, 0);

    SetTimeScale(0.5f);
    actor.CancelInvoke("late");
    world.Run(0.2f);
    EXPECT_EQ(fired, 2);
    // At half speed, 0.2 seconds make 0.1 of game time: enough for a second tick and for the whole
    // move.
    EXPECT_EQ(actor.count, 2);
    EXPECT_EQ(object.Position().x, 5);
}

TEST_F(Time, HidingStopsRoutinesAloneAndDestroyingStopsAll) {
    actor.StartRoutine(actor.HideAndCarryOn());
    actor.DelayedCall(0.1f, fire);
    actor.DelayedCall(1, fire);
    world.Run(0.2f);
    object.Show();
    world.Run(0.2f);
    EXPECT_EQ(actor.count, 100);
    EXPECT_EQ(fired, 1);

    TimerOwner bystander;
    const Tween onTheDoomed = bystander.MoveXTo(object, 5, 2);
    object.Destroy();
    world.Run(1);
    EXPECT_EQ(fired, 1);
    // The tween ends with its target, although its owner is still alive.
    EXPECT_FALSE(onTheDoomed.IsActive());
}

TEST_F(Time, TweensPauseDieAndComplete) {
    Tween tween = actor.MoveXTo(object, 10, 1).SetEase(Ease::Linear).OnComplete(fire);
    world.Run(0.5f);
    tween.Pause();
    world.Run(1);
    EXPECT_NEAR(object.Position().x, 5, 1e-3);
    tween.Complete();
    tween.Complete();
    EXPECT_EQ(object.Position().x, 10);
    // The second Complete does nothing, so the callback has fired once.
    EXPECT_EQ(fired, 1);

    actor.MoveXTo(object, 0, 1).OnComplete(fire).Kill();
    actor.MoveYTo(object, 4, 0.5f).SetLoops(2, LoopType::Yoyo);
    world.Run(0.5f);
    EXPECT_NEAR(object.Position().y, 4, 1e-3);
    world.Run(1);
    EXPECT_EQ(object.Position(), Vec2(10, 0));
    EXPECT_EQ(fired, 1);
}

TEST_F(Time, ASequenceStartsEachTweenWhereTheLastEnded) {
    actor.StartSequence()
        .Append(actor.MoveXTo(object, 2, 1))
        .Join(actor.MoveYTo(object, 1, 0.5f))
        .AppendCallback(fire)
        .AppendInterval(1)
        .Append(actor.MoveXTo(object, 4, 1).SetEase(Ease::Linear))
        .SetLoops(2);
    world.Run(2.5f);
    // The first move and the pause take 2 seconds, and the joined move adds none. Half of the way
    // from 2 to 4 is 3; a start read when the tween was made, at 0, would give 2.
    EXPECT_NEAR(object.Position().x, 3, 1e-3);
    EXPECT_EQ(object.Position().y, 1);
    EXPECT_EQ(fired, 1);
    world.Run(10);
    EXPECT_EQ(fired, 2);
}

TEST_F(Time, APathPassesItsWaypointsFacingForward) {
    actor.MoveAlong(object, {{2, 2}, {4, 0}}, 1, PathFacing::Forward).SetEase(Ease::Linear);
    world.Run(0.5f);
    EXPECT_NEAR(Distance(object.Position(), {2, 2}), 0, 0.01);
    // Level at the middle waypoint, so the path bends smoothly there instead of snapping from 45
    // to -45 degrees.
    EXPECT_NEAR(object.Rotation(), 0, 1);
    world.Run(0.5f);
    EXPECT_EQ(object.Position(), Vec2(4, 0));
    EXPECT_NEAR(object.Rotation(), -45, 5);
}

}  // namespace
}  // namespace ember

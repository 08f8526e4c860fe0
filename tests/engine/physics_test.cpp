/*
 * Steps a small world and checks what its colliders report. Most tests build on one fixture, in
 * which an attacking trigger box carries a Sensor that turns each callback into a character, so a
 * step's contacts can be compared as a short string. Targets are placed on the x axis inside or
 * outside that box. The last two tests use the same world for rays and for a falling, jumping
 * body.
 */
#include <gtest/gtest.h>

#include "engine/physics/body.h"
#include "engine/physics/queries.h"

namespace ember {
namespace {

constexpr LayerMask kGround = 1, kTarget = 2, kAttack = 4;

/// Spells out its contacts: + enter, = stay, - exit, ! collision.
struct Sensor : Component {
    std::string seen;
    bool hideOnEntry = false;

    void OnTriggerEnter(Collider&) override {
        seen += '+';
        if (hideOnEntry) object.Hide();
    }
    void OnTriggerStay(Collider&) override { seen += '='; }
    void OnTriggerExit(Collider&) override { seen += '-'; }
    void OnCollisionEnter(Collider&) override { seen += '!'; }
};

struct Contacts : testing::Test {
    // Declared first, so that it is built before the initializers below call Instantiate.
    World world;
    Object& attack = Instantiate("attack");
    // One unit wide and centred at x = 1, it spans 0.5 to 1.5, so a target at 1 lies well inside.
    // Being off centre is what lets a flip of the object carry it away.
    Collider& hitBox = attack.Add<Collider>(Collider::Trigger, Shape::Box({1, 1}, {1, 0}), kAttack, kTarget);
    Sensor& sensor = attack.Add<Sensor>();

    static Object& Target(float x, LayerMask layer = kTarget) {
        Object& target = Instantiate("target", {}, {x, 0});
        target.Add<Collider>(Collider::Trigger, Shape::Circle(0.25f), layer);
        return target;
    }

    std::string Step() {
        world.Step();
        // Takes the record and empties it, so each call returns the contacts of its own step
        // alone.
        return std::exchange(sensor.seen, "");
    }
};

TEST_F(Contacts, EveryWayOfLeavingReportsAnExit) {
    Object& target = Target(1);
    // Overlaps the box too, but its layer is not in the box's mask, so one + is expected and not
    // two.
    Target(1, kGround);
    EXPECT_EQ(Step(), "+");
    EXPECT_EQ(Step(), "=");

    // Off and on again between two steps still counts as leaving: both the exit and the new entry
    // are due in the next step.
    hitBox.SetEnabled(false);
    hitBox.SetEnabled(true);
    EXPECT_EQ(Step(), "-+");

    // At -1 the box is mirrored to -1.5 to -0.5, away from the target; at 0 it has no width left.
    for (const float scale : {-1.f, 0.f}) {
        attack.SetScaleX(scale);
        EXPECT_EQ(Step(), "-") << scale;
        attack.SetScaleX(1);
        EXPECT_EQ(Step(), "+");
    }

    target.Destroy();
    EXPECT_EQ(Step(), "-");
    EXPECT_EQ(Step(), "");
}

TEST_F(Contacts, AShotThatHidesOnItsFirstHitHasNoSecond) {
    Target(1);
    Target(1.1f);
    sensor.hideOnEntry = true;
    // Both targets are inside the box, yet hiding in the first callback must suppress the second
    // entry, while the first still gets its exit in the same step.
    EXPECT_EQ(Step(), "+-");
}

TEST_F(Contacts, RaysStopAtTheNearestOfTheirLayers) {
    Target(6);
    Target(2, kGround);
    Object& near = Target(4);
    const auto hit = Raycast({0, 0}, {2, 0}, 10, kTarget);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object, &near);
    // The circle at 4 has a radius of 0.25, so its near side is at 3.75. The direction passed in
    // has a length of 2, which must not shift the point.
    EXPECT_NEAR(hit->point.x, 3.75f, 1e-3);
    EXPECT_FALSE(Raycast({0, 0}, {1, 0}, 3, kTarget));
}

TEST_F(Contacts, ABodyLandsOncePerJumpHoweverItTurnsOrWalks) {
    Instantiate("ground").Add<Collider>(Collider::Solid, Shape::Box({40, 2}, {0, -1}), kGround);
    Object& hero = Instantiate("hero", {}, {-5, 1});
    hero.Add<Collider>(Collider::Solid, Shape::Box({0.5f, 1.5f}, {0, 0.75f}), kTarget, kGround);
    Body& body = hero.Add<Body>(5);
    const Sensor& landings = hero.Add<Sensor>();

    world.Run(1);
    for (int i = 0; i < 20; ++i) {
        // Twenty turns and twenty moves of -0.1 take the hero from -5 to -7, facing as at the
        // start, with no second landing on the way.
        hero.SetScaleX(-hero.LocalScale().x);
        hero.Move({-0.1f, 0});
        world.Step();
    }
    EXPECT_EQ(landings.seen, "!");
    EXPECT_NEAR(Distance(hero.Position(), {-7, 0}), 0, 0.02);

    body.SetKinematic(true);
    body.SetKinematic(false);
    body.AddImpulse({0, 14});
    world.Run(0.28f);
    EXPECT_NEAR(hero.Position().y, 2, 0.15);
    world.Run(1);
    EXPECT_NEAR(hero.Position().y, 0, 0.02);
    EXPECT_EQ(landings.seen.back(), '!');

    body.SetVelocity({3, 0});
    hero.Hide();
    EXPECT_EQ(body.Velocity(), Vec2(0, 0));
}

}  // namespace
}  // namespace ember

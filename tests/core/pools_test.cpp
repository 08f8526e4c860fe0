/*
 * Exercises the pools through their static instances: an object that has gone inactive is handed
 * out again in the state its template gave it. The tests disturb an object in one use and look for
 * traces in the next. Time passes only through the world.
 */
#include <gmock/gmock.h>

#include "core/events/event_bus.h"
#include "core/helpers/exist_fx.h"
#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "core/pools/ui_item_type.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

struct PoolsTest : testing::Test {
    PoolsTest() {
        Instantiate("pools", AddPoolers);
        Templates::Add(EffectType::DashFX, [](Object& object) { object.Add<ExistFx>(1.f); });
        Templates::Add(UiItemType::DropItem, [](Object&) {});
    }

    static Object& Dust() { return EffectPooler::ins->GetObject(EffectType::DashFX, {1, 2}, 30); }

    World world;
};

TEST_F(PoolsTest, ReusesTheFirstFreeObjectAsItsTemplateMadeIt) {
    Object& first = Dust();
    EXPECT_NE(&Dust(), &first);

    Object& fighter = Instantiate("fighter");
    first.SetParent(&fighter);
    first.SetLocalScale(3);
    first.Move({5, 5});
    fighter.Hide();

    // Hiding the fighter freed its child too. Were the parent kept, the reused object would still
    // be inactive.
    EXPECT_EQ(&Dust(), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.LocalScale(), Vec2(1, 1));
    EXPECT_EQ(first.Position(), Vec2(1, 2));
}

TEST_F(PoolsTest, NothingOfOneUseReachesTheNext) {
    Object& dust = Dust();
    Lease<Object> firstUse = dust;
    TimerOwner stranger;
    stranger.MoveXTo(dust, 9, 1);
    ReturnPool(dust, 0.8f);
    ReturnPoolRealTime(dust, 0.8f);
    world.Run(0.5f);
    dust.Hide();

    ASSERT_EQ(&Dust(), &dust);
    firstUse.Return();
    // The old returns had 0.3 seconds left and the old move 0.5, so 0.9 outlasts them all. It
    // stays short of the new use's own second from ExistFx, which the last 0.2 completes.
    world.Run(0.9f);
    EXPECT_TRUE(dust.IsActive());
    EXPECT_EQ(dust.Position().x, 1);
    world.Run(0.2f);
    EXPECT_FALSE(dust.IsActive());
}

TEST_F(PoolsTest, PassesOverAnObjectDestroyedWithItsParent) {
    Object& fighter = Instantiate("fighter");
    Dust().SetParent(&fighter);
    fighter.Destroy();
    // Asked once before the step and once after it, because the destroyed object must be passed
    // over at both moments.
    EXPECT_TRUE(Dust().IsActive());
    world.Step();
    EXPECT_TRUE(Dust().IsActive());
    EffectPooler::ins->HideAll();
}

TEST_F(PoolsTest, TheMenuEventClearsTheFieldButNotTheCells) {
    Object& list = Instantiate("list");
    Object& cell = UIItemPooller::ins->GetObject(UiItemType::DropItem, list);
    Object& dust = Dust();
    list.Hide();
    list.Show();
    PostEvent<EventID::OnShowMainMenu>();
    EXPECT_FALSE(dust.IsActive());
    EXPECT_TRUE(cell.IsActive());
}

TEST_F(PoolsTest, AKeyWithoutATemplateIsNamed) {
    EXPECT_THAT([] { EffectPooler::ins->GetObject(EffectType::SmiteFx); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("SmiteFx")));
}

}  // namespace
}  // namespace ember

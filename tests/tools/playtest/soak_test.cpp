/*
 * Breaks the game in known ways and checks that the watchdog and the soak raise the alarm, then
 * checks that a short soak's tally covers the heroes and bosses of the tables. Watch steps the
 * game and checks it after each step, so an alarm leaves it as a FatalError carrying the reason.
 */
#include "playtest/soak.h"

#include <gmock/gmock.h>

#include "battle/hero/get_input.h"
#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "core/tables/tables.h"
#include "engine/base/fatal.h"
#include "menu/shell/header_manager.h"
#include "playtest/rich_save.h"
#include "playtest/watchdog.h"
#include "support/game_test.h"

namespace ember {
namespace {

auto FailsWith(const char* reason) { return testing::ThrowsMessage<FatalError>(testing::HasSubstr(reason)); }

/// A soak that passes means something only if it would have noticed, so each of these breaks the game on purpose.
class SoakAlarms : public GameTest {
protected:
    // Counts game time, not real time: 25 seconds are 25 * kStepsPerSecond steps.
    void Watch(float seconds) {
        Watchdog watchdog;
        for (int step = 0; step < seconds * kStepsPerSecond; ++step) {
            game.Step();
            watchdog.Check();
        }
    }
};

TEST_F(SoakAlarms, AFightThatHangsIsNoticed) {
    // Each fault comes with a part of the message it must cause, so an alarm for some other reason
    // does not count.
    const std::pair<const char*, Action> faults[] = {
        {"the time scale", [] { SetTimeScale(0.2f); }},
        {"the hero takes no input", [] { Hero().input->SetEnabled(false); }},
        {"an enemy cannot be hurt", [] { Dummy(3).status.isImmortal.Set("test"); }},
        {"no enemy comes", [] { EnemyManager::ins->HideAllEnemy(); }},
        {"shows no result", [] { ASSERT_TRUE(Fight::ins->Decide(Outcome::Win)); }},
    };
    for (const auto& [reason, cause] : faults) {
        // Each fault is caused only after the arena has been entered again and has an enemy in it.
        EnterArena();
        Dummy(2);
        cause();
        EXPECT_THAT([this] { Watch(25); }, FailsWith(reason));
    }
}

TEST_F(SoakAlarms, APauseMayLast) {
    EnterArena();
    game.Tap("pauseBtn");
    // As long as the hung fights above are given, but here no alarm may come.
    Watch(25);
}

TEST_F(SoakAlarms, APageWithoutAWayOutIsNoticed) {
    game.Tap("gearBtn");
    // The way back is still there but does nothing, so only a page that stays open can give it
    // away.
    HeaderManager::ins->SetBack([] {});
    EXPECT_THAT([this] { GoHome(game); }, FailsWith("cannot be left"));
}

TEST_F(SoakAlarms, WhatIsLeftOverOrPilesUpIsNoticed) {
    // An effect taken from the pool and still showing counts as left over. Once it is hidden, the
    // same check has to pass.
    Object& dust = EffectPooler::ins->GetObject(EffectType::DashFX);
    EXPECT_THAT(Watchdog::CheckAtRest, FailsWith("left over"));
    dust.Hide();
    Watchdog::CheckAtRest();

    // These are all hidden, so nothing is left over; it is their number under one name that raises
    // the alarm.
    for (int i = 0; i < 500; ++i) Instantiate("litter").Hide();
    EXPECT_THAT(Watchdog::CheckAtRest, FailsWith("litter piles up"));
}

TEST_F(SoakAlarms, TheTallyNamesEachRoleOfEveryHeroAndEachPlaceOfEveryBossOfTheTable) {
    // Even a short soak has to reach all the pairings below, so the tally cannot be left to
    // chance.
    const Tally tally = RunSoak(game, 0.5f, SoakStart::fresh);
    for (const HeroType hero : PlayableHeroes()) {
        for (const char* role : {"alone", "with a partner", "as partner"})
            EXPECT_TRUE(tally.fieldings.contains(fmt::format("{} {}", NameOf(hero), role)))
                << NameOf(hero) << " " << role;
    }
    for (const BossInitInfor& boss : ShippedTables().bossData.data) {
        for (const char* place : {"in CampaignMode", "in BossMode", "spawned"})
            EXPECT_TRUE(tally.meetings.contains(boss.bossID + " " + place)) << boss.bossID << " " << place;
    }
    EXPECT_THAT(tally.Report(), testing::ContainsRegex("\nfielded [0-9]+ Akeni as partner\n"));
}

}  // namespace
}  // namespace ember

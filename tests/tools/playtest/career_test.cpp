#include "playtest/career.h"
#include "playtest/parity.h"

#include "core/tables/tables.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr float kLongestLevel = 180;

// Below what careers reach there, for a hero who kept up should still get through.
constexpr Progress kAtLevel5{0, 5, 1, 3}, kAtLevel10{1, 3, 2, 4}, kAtLevel34{2, 15, 5, 8}, kAtLevel66{3, 25, 9, 10},
    kAtLevel127{5, 50, 16, 14};

class Tuning : public GameTest {
protected:
    static void Reach(const Progress& progress) {
        ember::Reach(Save().HeroIn(HeroEquipState::MainHero)->type, progress);
    }

    Bout Play() { return RunBout(game, 2 * kLongestLevel); }
};

TEST_F(Tuning, ANewPlayerWinsTheFirstStageOnWhatItPays) {
    float seconds = 0;
    int extraFights = 0;
    ASSERT_TRUE(RunCareer(game, kLevelsPerStage, Habit::Spends, [&](const LevelRecord& record) {
        seconds += record.seconds;
        extraFights += record.tries - 1 + record.replays;
        EXPECT_TRUE(record.combos > 0.6f && record.combos < 2.5f) << Describe(record);
    }));
    // The stage is made for a slower player than this bot, who is through it sooner (docs/levels.md).
    EXPECT_NEAR(seconds / kLevelsPerStage, 30, 15);
    EXPECT_LE(extraFights, 4);
    EXPECT_NE(Save().HeroIn(HeroEquipState::MainHero)->p_WeaponIndex, kEmptySlot);
}

TEST_F(Tuning, APlayerWhoTapsTwiceASecondWinsTheFirstLevelInAboutAMinute) {
    constexpr float kDecisionsASecond = 2;
    FightCampaign(game, 1);
    const Bout bout = RunBout(game, 2 * kLongestLevel, kDecisionsASecond);
    EXPECT_EQ(bout.outcome, Outcome::Win);
    EXPECT_NEAR(bout.seconds, 60, 30);
    EXPECT_GT(bout.health, 0.3f);
}

TEST_F(Tuning, LaterLevelsFallInTimeToAHeroWhoKeptUp) {
    // Such a player gets through with a few replays a stage, so a level may take a second try.
    constexpr int kTries = 2;
    for (const auto& [level, progress] : {std::pair{34, kAtLevel34}, {66, kAtLevel66}, {127, kAtLevel127}}) {
        Reach(progress);
        Bout bout;
        for (int tries = 0; tries < kTries && bout.outcome != Outcome::Win; ++tries) {
            FightCampaign(game, level);
            bout = Play();
        }
        EXPECT_EQ(bout.outcome, Outcome::Win) << level;
        EXPECT_LT(bout.seconds, kLongestLevel) << level;
    }
}

TEST_F(Tuning, AHeroWhoNeverUpgradesCannotFinishTheThirdStage) {
    PlayerHeroInfor hero = *Save().HeroIn(HeroEquipState::MainHero);
    hero.level = ShippedTables().evolveData.maxLevel.front();
    Save().ChangeHeroInfor(hero);
    FightCampaign(game, 3 * kLevelsPerStage - 1);
    EXPECT_EQ(Play().outcome, Outcome::Loss);
}

TEST_F(Tuning, TheOtherModesCanBeWonWhenTheyOpen) {
    Reach(kAtLevel5);
    FightCampaign(game, 1, HardMode::Elite);
    EXPECT_EQ(Play().outcome, Outcome::Win);
    FightDefense(game, 1);
    EXPECT_EQ(Play().outcome, Outcome::Win);

    // A boss keeps its wounds from one try to the next.
    Reach(kAtLevel10);
    for (int tries = 0; tries < 3; ++tries) {
        FightBoss(game, /*isLeft=*/true);
        if (Play().outcome == Outcome::Win) return;
    }
    FAIL() << "the first boss of the ladder still stands";
}

}  // namespace
}  // namespace ember

/*
 * Checks when waves and their turns come in, using stages of known turn sizes. The constructor's
 * listeners record each wave banner and each arrival and hold every enemy in place, so that only
 * the test decides who dies and when. `Begin` then loads a stage, and the tests compare the two
 * records with the order and sizes they asked for.
 */
#include <gmock/gmock.h>

#include "defense_test.h"

namespace ember {
namespace {

using enum EventID;
using testing::ElementsAre;
using TurnSizes = std::array<int, kTurnsInWave>;

/// Stages of five equal waves, whose enemies stand in their gates until the test fells them.
class Waves : public DefenseTest {
protected:
    struct Arrival {
        int wave;
        bool isRight;
    };

    Waves() {
        Controller().waves->onWaveBegun.Add(&Controller(), [this](int wave) { banners.push_back(wave); });
        RegisterListener<OnEnemySpawn>(&Controller(), [this](Enemy& enemy) {
            enemy.ai->Hold(BrainHold::Roster, true);
            arrivals.push_back({enemy.startWave, enemy.isRight});
        });
    }

    void Begin(TurnSizes sizes) {
        std::vector<RolledTurn> turns;
        for (int turn = 0; turn < kWavesInStage * kTurnsInWave; ++turn) {
            // Builds a turn of that many equal enemies; a size of 0 makes an empty turn. The three
            // sizes repeat for each wave.
            turns.emplace_back(sizes[turn % kTurnsInWave], EnemyInLevel{.Id = "E1", .count = 1});
        }
        // Leaves the previous stage before the records are cleared, so nothing from it counts
        // towards the new one.
        PostEvent<OnShowMainMenu>();
        banners.clear();
        arrivals.clear();
        // The turns must be in place before the load event starts the stage.
        Controller().waves->Prepare(turns, HardMode::Normal);
        PostEvent<OnLoadNewDefenseMode>(1);
    }

    void SlayOn(bool isRight, int count) {
        for (const Ref<Enemy>& enemy : Enemies()) {
            // `count` drops only for enemies on the wanted side, because the side is tested first.
            if (enemy->isRight == isRight && count-- > 0) Slay(*enemy);
        }
    }

    std::vector<int> banners;
    std::vector<Arrival> arrivals;
};

TEST_F(Waves, TheThirdTurnGoesToTheSideThatThinsOutAndTheNextWaveWaitsForThreeLeft) {
    Begin({5, 6, 2});
    game.Wait(6);
    EXPECT_TRUE(banners.empty());
    EXPECT_TRUE(Shows("WAVE 1 / 5")) << "the count is up from the start";
    game.Wait(0.2f);
    EXPECT_THAT(banners, ElementsAre(1));
    game.Wait(8);

    SlayOn(false, 4);  // Exactly a fifth is left.
    game.Wait(3);
    // One of five on the left is exactly a fifth, which is not yet few enough to call the third
    // turn.
    EXPECT_EQ(arrivals.size(), 11u);
    // One of six on the right is less than a fifth, so the two of the third turn come in there: 11
    // + 2 = 13.
    SlayOn(true, 5);
    game.Wait(10);
    ASSERT_EQ(arrivals.size(), 13u);
    EXPECT_TRUE(arrivals.back().isRight);

    EXPECT_THAT(banners, ElementsAre(1)) << "four are left";
    // One on the left and three on the right were four; this death leaves three, and the next wave
    // follows about five seconds later.
    SlayOn(false, 1);
    game.Wait(4.9f);
    EXPECT_THAT(banners, ElementsAre(1));
    game.Wait(0.2f);
    EXPECT_THAT(banners, ElementsAre(1, 2));
    EXPECT_TRUE(Shows("WAVE 2 / 5"));
}

TEST_F(Waves, NoOrderOfDeathsStallsAStageOrSkipsAWave) {
    // The fixed seed repeats the same choices on every run.
    Random random(7);
    const Action late = [] {
        if (World::Current().Frame() % (9 * kStepsPerSecond) == 0) SlayAll();
    };
    const Action atRandom = [&] {
        if (!Enemies().empty() && random.Chance(0.015f)) Slay(*random.Pick(Enemies()));
    };
    const std::pair<const char*, Action> killers[] = {{"at once", SlayAll}, {"late", late}, {"at random", atRandom}};

    // A long turn that the third must queue behind, a third that comes in after the next wave is due, and empty ones.
    for (const TurnSizes sizes : {TurnSizes{6, 1, 1}, {1, 1, 3}, {0, 0, 2}, {2, 0, 0}}) {
        for (const auto& [name, kill] : killers) {
            SCOPED_TRACE(name + testing::PrintToString(sizes));
            Begin(sizes);
            FightOut(kill);
            EXPECT_THAT(banners, ElementsAre(1, 2, 3, 4, 5));
            for (const int wave : banners) {
                // Sizes of 6, 1 and 1 must bring exactly 8 enemies in each wave, none lost and
                // none twice.
                EXPECT_EQ(std::ranges::count(arrivals, wave, &Arrival::wave), sizes[0] + sizes[1] + sizes[2]);
            }
        }
    }
}

}  // namespace
}  // namespace ember

/*
 * Drives the defense stage page by taps, drags and the wheel, and checks the selected stage, which
 * stages can be fought and what the page remembers after a win. `Open` writes the progress before
 * it opens the page, and each `Tap` waits for the carousel to settle, so `Selected` reads a
 * resting index that counts from 0. The last test needs no page: it rolls a reward table directly.
 */
#include "defense_test.h"
#include "engine/platform/input.h"
#include "engine/ui/carousel.h"

namespace ember {
namespace {

class DefensePage : public DefenseTest {
protected:
    void Open(int normalPassed, int elitePassed) {
        for (int level = 0; level < 5; ++level) Save().UpdateLevel(HardMode::Normal, {level, 3, LevelState::Pass});
        Save().SetMaxDefenseModePass(normalPassed);
        Save().SetMaxDefenseModeElitePass(elitePassed);
        Tap("towerBtn");
    }

    void Tap(std::string_view name, int nth = 1) {
        game.Tap(name, nth);
        game.Wait(0.5f);
    }

    // `at(0)` throws if no carousel is visible, so call this only with the page open.
    static int Selected() { return FindVisible("scrollView").at(0)->object.Get<Carousel>().SelectedIndex(); }

    /// Walks from the first stage to the last, and counts those that can be fought.
    int CountOpenStages() {
        int open = 0;
        for (int stage = 0; stage < kDefenseStages; ++stage) {
            // Adds 1 for a stage that can be fought, before moving on. The count is right only if
            // the carousel starts at the first stage.
            open += game.CanTap("fightBtn");
            Tap("nextCellButton");
        }
        return open;
    }
};

TEST_F(DefensePage, TheCarouselFollowsArrowsTapsDragsAndTheWheelAndRestsOnAStage) {
    Open(0, 0);
    Tap("prevCellButton");
    EXPECT_EQ(Selected(), 0);
    Tap("stage", 2);
    EXPECT_EQ(Selected(), 1);
    // Three notches down move three stages on, from index 1 to 4.
    World::Current().Use<Input>().TurnWheel({0, 0}, {0, -3});
    game.Wait(0.5f);
    EXPECT_EQ(Selected(), 4);

    game.Drag("scrollView", {-300, 0});
    game.Wait(0.5f);
    EXPECT_GT(Selected(), 4);
    // A cell at exactly 0 is centred, so the carousel has not stopped between two stages.
    EXPECT_TRUE(
        std::ranges::any_of(FindVisible("stage"), [](Widget* cell) { return cell->AnchoredPosition().x == 0; }));

    for (int i = 0; i < 4; ++i) game.Drag("scrollView", {-500, 0});
    // The drags have reached the end, where one more step must change nothing.
    Tap("nextCellButton");
    EXPECT_EQ(Selected(), kDefenseStages - 1);
}

TEST_F(DefensePage, EachTabOpensTheStagesUpToItsOwnNext) {
    Open(4, 1);
    // Four passed stages and the next one make five; on the elite tab, one and the next make two.
    EXPECT_EQ(CountOpenStages(), 5);
    Tap("btnElite");
    EXPECT_EQ(CountOpenStages(), 2);
}

TEST_F(DefensePage, AWinShowsOnThePageWhichHasKeptItsTabAndStage) {
    Open(1, 1);
    Tap("btnElite");
    Tap("nextCellButton");
    EXPECT_TRUE(Shows("FIRST WIN"));
    Tap("fightBtn");
    Win();
    Tap("homeBtn");
    game.ClosePopups();
    Tap("towerBtn");
    EXPECT_EQ(Selected(), 1);
    EXPECT_FALSE(Shows("FIRST WIN"));
    Tap("nextCellButton");
    // The win has raised the elite tab to two passed stages, which opens index 2.
    EXPECT_TRUE(game.CanTap("fightBtn"));
    EXPECT_EQ(Controller().mode, HardMode::Elite);
}

TEST(DefenseReward, EliteAddsToEveryRangeAndAPickGivesOnePieceOfAListedStar) {
    const BossModeLevelDropItem thirdStar{{{0}, {0}, {1}}};
    // Equal bounds and a single star with any weight leave chance no say, so the results can be
    // checked exactly.
    const DefenseReward table{{100}, {100}, {0}, {0}, {1}, {1}, {7000}, {thirdStar}};
    Random random;
    const Rewards normal = table.Roll(0, HardMode::Normal, /*isFirstWin=*/true, random);
    ASSERT_EQ(normal.Tiles().size(), 3u) << "no tile for no shards";
    EXPECT_EQ(normal.Tiles()[0].value, 7000);
    EXPECT_TRUE(normal.Tiles()[2].icon.ends_with("3")) << normal.Tiles()[2].icon;

    const Rewards elite = table.Roll(0, HardMode::Elite, /*isFirstWin=*/false, random);
    // Elite adds 500 to the 100 coins, and the 7000 stay out because this is no first win.
    EXPECT_EQ(elite.Coins(), 600);
    EXPECT_EQ(elite.NoticeCount(), 2 + 3);
}

}  // namespace
}  // namespace ember

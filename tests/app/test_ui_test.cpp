/*
 * Checks that the debug panel is absent until it is built by hand, and that what its buttons grant
 * is still there after a relaunch.
 */
#include "app/test_ui.h"

#include "support/game_test.h"

namespace ember {
namespace {

using DebugPanel = GameTest;

TEST_F(DebugPanel, IsNotInThePlayersGameAndItsGrantsAreSaved) {
    EXPECT_FALSE(game.CanTap("addCoin"));

    Instantiate("testUI", BuildTestUI);
    game.Step();
    // clearData wipes the first grant, so the two taps after it account for the 2,000,000 coins.
    for (const char* button : {"addCoin", "clearData", "addCoin", "addCoin", "addOther", "addItem", "hideAll"})
        game.Tap(button);
    EXPECT_FALSE(game.CanTap("addCoin"));

    game.Relaunch();
    EXPECT_EQ(Save().playerCoin, 2'000'000);
    EXPECT_EQ(Save().playerGem, 20'000);
    EXPECT_EQ(Save().Hero(HeroType::MasterYin).enemyKill, 4'000'000);
    for (const OtherItemType type : EnumValues<OtherItemType>()) EXPECT_EQ(Save().GetCountOtherItem(type), 4000);
}

}  // namespace
}  // namespace ember

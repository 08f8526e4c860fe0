/*
 * Checks gear from two sides: the GearRules tests call the pricing and forging functions directly
 * on made-up entries, while the Workshop tests work the real screens and then read the lists,
 * captions and save. Workshop starts its tests with kRich coins, so many coin checks are written
 * as kRich plus or minus a price. Where a change must reach the next fight or launch, the test
 * relaunches before it looks.
 */
#include "menu/gear/gear_rules.h"
#include "menu/progress_test.h"

namespace ember {
namespace {

using enum InvenItemType;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(GearRules, CreditsBuyLevelsAndSalesRefundUpgrades) {
    const auto priced = [](float base, float step, int star = 0) {
        return InvenItem{.starKind = star, .baseUpgradeCost = base, .addCostUpLevel = step};
    };
    EXPECT_EQ(GetCoinUpradeYet(priced(100, 50), 0), 0);
    EXPECT_EQ(GetCoinUpradeYet(priced(100, 50), 3), 480);
    // Credit has to exceed the price: at a base cost of 120, a credit of 120 buys nothing and 121
    // buys one level. The 1440 is three times the 480 above, the credit of three level 3 pieces
    // melted together, and it buys 4 levels of a dearer entry.
    for (const auto& [credit, level] : {std::pair{0, 0}, {120, 0}, {121, 1}, {1440, 4}}) {
        EXPECT_EQ(LevelsBought(priced(120, 60), credit), level) << credit;
    }
    EXPECT_EQ(GetCoinFromItem(priced(100, 50, 0), 3), 560);
    EXPECT_EQ(GetCoinFromItem(priced(100, 50, 5), 0), 1200);
    EXPECT_EQ(GetCoinFromItem(priced(100, 50, 2), 1), 680);
}

TEST(GearRules, APieceOfAnyLevelASaveMayHoldIsWorthCoinsAndNeverADebt) {
    const InvenItem entry{.baseUpgradeCost = 900, .addCostUpLevel = 450};
    // Starting from 0 also rules out a negative first price. An overflow would show as a sale
    // worth less than the one before.
    int lastSale = 0, lastCredit = 0;
    for (const int level : {1'000, 100'000, 10'000'000, 1'000'000'000}) {
        SCOPED_TRACE(level);
        EXPECT_GE(GetCoinFromItem(entry, level), lastSale);
        EXPECT_GE(GetCoinUpradeYet(entry, level), lastCredit);
        lastSale = GetCoinFromItem(entry, level);
        lastCredit = GetCoinUpradeYet(entry, level);
    }
    EXPECT_EQ(lastSale, std::numeric_limits<int>::max());
    const PlayerItemInfor piece{.index = 0, .levelUpCount = 1'000'000'000};
    InvenItemData catalogue{.items = {entry, entry}};
    const std::optional<PlayerItemInfor> forged = ForgeResult(std::array{piece, piece, piece}, catalogue);
    ASSERT_TRUE(forged);
    // The three credits have to be added up in something wider than an int: the forged level lies
    // above what the largest int could buy.
    EXPECT_GT(forged->levelUpCount, LevelsBought(entry, std::numeric_limits<int>::max()));
}

class Workshop : public ProgressTest {
protected:
    Workshop() { Save().SetPlayerCoin(kRich); }

    // The main hero's damage with no gear, not evolved and at level 1, to which a weapon's Attack
    // is added.
    float BareDamage() const { return tables.evolveData.Of(Main().type).Attack(0, 1); }
};

TEST_F(Workshop, EachTabListsItsPiecesInItsOrder) {
    const int ring = Give(Ring, 1), worn = Give(Weapon, 4), plain = Give(Weapon, 1), armor = Give(Armor, 1);
    const int twin = Give(Weapon, 1), best = Give(Ring, 9);
    Tap({"overViewBtn", "equipBtn", "gearBtn"});
    EXPECT_THAT(Listed("gearList"), ElementsAre(worn, plain, twin));
    // Worn pieces are not for sale, so the star 4 weapon drops out and the rest stand by kind.
    Tap({"sellBtn"});
    EXPECT_THAT(Listed("gearList"), ElementsAre(plain, twin, armor, ring, best));

    Tap({"backBtn"});
    UIController::ins->ShowUpgradeUI();
    game.Wait(1);
    // Here the star leads: 9, then 4, then the four pieces of star 1 as weapons, armor, ring.
    EXPECT_THAT(Listed("gearList"), ElementsAre(best, worn, plain, twin, armor, ring));
}

TEST_F(Workshop, ForgingMeltsThreeAlikeEvenAWornOneIntoAPieceThatHitsHarder) {
    const std::array picks{Give(Weapon, 2, 3), Give(Weapon, 2, 3), Give(Weapon, 2, 3)};
    const int other = Give(Weapon, 0);
    Tap({"overViewBtn", "equipBtn", "gearBtn"});
    TapPiece(picks[0]);
    game.Wait(0.5f);
    // The first pick narrows the list to what can be melted with it, which hides the star 0
    // weapon.
    EXPECT_THAT(Listed("gearList"), testing::ElementsAreArray(picks));
    for (const int pick : {picks[1], picks[1], picks[1], picks[2]}) TapPiece(pick);  // One is put back once.

    game.Tap("forgeBtn");
    TapPiece(picks[2]);  // Too late: it is in the fire.
    game.Wait(2.5f);
    ASSERT_EQ(Save().playerItemInfors.size(), 2u);
    const PlayerItemInfor forged = Save().playerItemInfors.back();
    EXPECT_EQ(forged.index, Entry(Weapon, 3).index);
    // Upgrades survive as credit: what three level 3 pieces are worth is pooled and spent on
    // levels of the star 3 entry.
    EXPECT_EQ(forged.levelUpCount, LevelsBought(Entry(Weapon, 3), 3 * GetCoinUpradeYet(Entry(Weapon, 2), 3)));
    EXPECT_EQ(Save().playerCoin, kRich - Entry(Weapon, 3).upgradeStarCost);
    EXPECT_EQ(Main().p_WeaponIndex, kEmptySlot);
    EXPECT_EQ(game.TimesPosted(EventID::OnForgeItem), 1);
    EXPECT_THAT(Listed("gearList"), ElementsAre(forged.p_index, other));

    Tap({"overViewBtn", "equipBtn"});
    RelaunchAndFight();
    EXPECT_FLOAT_EQ(Hero().infor.damage, BareDamage() + Entry(Weapon, 3).Attack(forged.levelUpCount));
}

TEST_F(Workshop, TheForgeRefusesTooFewPicksTooFewCoinsAndTheLastStar) {
    struct Case {
        int star, picks;
        float coins;
        bool keepsPicks;
    };
    // Two picks are too few and are put back. A single coin is too little, but the three picks
    // stay on the panel. Stars count from 0, so kGearStars - 1 is the last one and its pieces have
    // nothing to become.
    for (const auto& [star, picks, coins, keepsPicks] :
         {Case{0, 2, kRich, false}, Case{0, 3, 1, true}, Case{kGearStars - 1, 3, kRich, false}}) {
        Save().SetPlayerItemInfor({});
        Save().SetPlayerCoin(coins);
        const std::array pieces{Give(Weapon, star), Give(Weapon, star), Give(Weapon, star)};
        Tap({"gearBtn"});
        for (int i = 0; i < picks; ++i) {
            TapPiece(pieces[i]);
            game.Wait(0.3f);
        }
        EXPECT_EQ(Shows("Highest star"), star == kGearStars - 1);
        Tap({"forgeBtn"});
        EXPECT_EQ(Save().playerItemInfors.size(), 3u);
        EXPECT_EQ(Save().playerCoin, coins);
        EXPECT_EQ(game.CanTap("selectedItem1"), keepsPicks);
    }
}

TEST_F(Workshop, LeavingDuringAForgeNeitherForgesTwiceNorEmptiesTheNextPanel) {
    const std::array picks{Give(Weapon, 0), Give(Weapon, 0), Give(Weapon, 0)};
    const int spare = Give(Ring, 0);
    Tap({"gearBtn"});
    for (const int pick : picks) {
        TapPiece(pick);
        game.Wait(0.3f);
    }
    for (const char* button : {"forgeBtn", "forgeBtn", "sellBtn"}) game.Tap(button);
    game.Wait(0.2f);
    TapPiece(spare);
    game.Wait(3);
    // The three weapons become one and the ring is left, hence 2. The ring must still lie on the
    // selling panel after the forge has ended.
    EXPECT_EQ(Save().playerItemInfors.size(), 2u);
    EXPECT_THAT(Listed("sellList"), ElementsAre(spare));
}

TEST_F(Workshop, UpgradingStopsAtTheLastLevelAndShowsInTheNextFight) {
    const InvenItem& entry = Entry(Weapon, 1);
    const int last = entry.maxLevelUpgrade, piece = Give(Weapon, 1, last - 2);
    // Enough for one step, from last - 2 to last - 1, so the second press must fail for want of
    // coins.
    Save().SetPlayerCoin(entry.UpgradeCost(last - 2));
    Tap({"overViewBtn", "equipBtn", "gearBtn", "gearUpLevelBtn", "InvenItem", "upgradeBtn", "upgradeBtn"});
    EXPECT_EQ(Save().OwnedItem(piece)->levelUpCount, last - 1) << "the coins paid for one level";

    Save().SetPlayerCoin(kRich);
    Tap({"upgradeBtn", "upgradeBtn", "InvenItem"});
    EXPECT_TRUE(Shows("Item level max!") && Shows("Lvl. ???"));
    EXPECT_EQ(TextOf("InvenItem"), "+" + std::to_string(last));
    EXPECT_EQ(Save().playerCoin, kRich - entry.UpgradeCost(last - 1));
    EXPECT_EQ(game.TimesPosted(EventID::OnUpgradeItem), 2);

    RelaunchAndFight();
    EXPECT_FLOAT_EQ(Hero().infor.damage, BareDamage() + entry.Attack(last));
}

TEST_F(Workshop, AFinishedPieceTappedAfterAnotherLeavesNothingForUpgradeToSpendOn) {
    const InvenItem& entry = Entry(Weapon, 1);
    const int finished = Give(Weapon, 1, entry.maxLevelUpgrade), open = Give(Weapon, 1, 0);
    Tap({"gearBtn", "gearUpLevelBtn"});
    const std::vector<int> listed = Listed("gearList");
    const auto place = [&](int piece) {
        return static_cast<int>(std::ranges::find(listed, piece) - listed.begin()) + 1;
    };
    game.Tap("InvenItem", place(open));
    game.Tap("InvenItem", place(finished));
    EXPECT_TRUE(Shows("Item level max!"));
    // If the earlier choice were still held, this press would spend coins on the open piece.
    game.Tap("upgradeBtn");
    EXPECT_EQ(Save().playerCoin, kRich);
    EXPECT_EQ(Save().OwnedItem(open)->levelUpCount, 0);
}

TEST_F(Workshop, SellingPaysForWhatIsLeftOnThePanel) {
    const int kept = Give(Weapon, 0), sold = Give(Armor, 5, 2);
    const int price = GetCoinFromItem(Entry(Armor, 5), 2);
    Tap({"gearBtn", "sellBtn"});
    TapPiece(kept);
    TapPiece(sold);
    game.Wait(0.3f);
    // Cells in both lists are called InvenItem, so the list above the cell decides. The first one
    // on the panel is the weapon, which goes back to the bag.
    TapWhere("InvenItem", [](Object& cell) { return cell.GetInParents<CellList>().object.name == "sellList"; });
    EXPECT_EQ(TextOf("sellbtn"), "+" + std::to_string(price));
    Tap({"sellbtn", "sellbtn"});
    EXPECT_THAT(Listed("gearList"), ElementsAre(kept));
    EXPECT_THAT(Listed("sellList"), IsEmpty());

    game.Relaunch();
    EXPECT_EQ(Save().playerCoin, kRich + price);
    EXPECT_EQ(Save().OwnedItem(sold), nullptr);
}

TEST_F(Workshop, ABagOfFiveHundredFillsQuicklyScrollsToItsEndAndDrawsOnlyWhatIsInView) {
    constexpr int kCount = 500;
    Pieces pieces;
    for (int i = 0; i < kCount; ++i) {
        const InvenItem& entry = Entry(Weapon, i % kGearStars);
        pieces.push_back({.Id = entry.id, .type = Weapon, .index = entry.index, .p_index = i});
    }
    Save().SetMaxIndexItem(kCount);
    Save().SetPlayerItemInfor(Pieces(pieces.begin(), pieces.begin() + kCount / 10));
    Tap({"overViewBtn"});
    game.Wait(1);
    const FrameStats small = game.Draw();

    Save().SetPlayerItemInfor(pieces);
    Tap({"gearBtn", "ringBtn"});
    game.Tap("weaponBtn");
    // Leaving the weapon tab while its list still fills must stop it; with no rings in the bag
    // nothing may be listed.
    game.Tap("ringBtn");
    game.Wait(0.3f);
    EXPECT_THAT(Listed("gearList"), IsEmpty()) << "the interrupted list went on";

    Tap({"overViewBtn"});
    game.Wait(1);
    ASSERT_EQ(std::ssize(Listed("bagList")), kCount);
    // Ten times the pieces, 500 against 50, must cost less than half as many triangles again.
    EXPECT_LT(game.Draw().triangles, small.triangles * 3 / 2);
    for (int flicks = 0; List("bagList").NormalizedPosition() < 0.99f; ++flicks) {
        // Bounds the scrolling, so a list that does not reach its end fails instead of looping for
        // good.
        ASSERT_LT(flicks, 60);
        game.Drag("bagList", {0, 300});
    }
    game.Wait(1);
    const int last = Listed("bagList").back();
    TapPiece(last);
    game.Tap("equipBtn");
    EXPECT_EQ(Main().p_WeaponIndex, last);
    EXPECT_GT(List("bagList").NormalizedPosition(), 0.9f) << "equipping lost the player's place";
}

}  // namespace
}  // namespace ember

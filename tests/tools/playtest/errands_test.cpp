/*
 * Sets up a save with chosen coins, gems and cards, lets the errands spend them, and checks what
 * was bought and who got it. The prices come from the shipped tables, so the tests follow them
 * when they change. Each purse is filled to an exact sum, which makes the order of spending
 * visible.
 */
#include "playtest/errands.h"

#include "core/save/game_manager.h"
#include "core/tables/tables.h"
#include "menu/store/store_rules.h"
#include "menu/store/store_tables.h"
#include "support/game_test.h"

namespace ember {
namespace {

class Errands : public GameTest {
protected:
    static const PlayerHeroInfor& Main() { return *Save().HeroIn(HeroEquipState::MainHero); }
    static const PlayerHeroInfor* Partner() { return Save().HeroIn(HeroEquipState::SupportHero); }

    /// The main hero at the last level before its first evolve, with no shards for it: what it cannot use waits.
    static void CapMainHero() {
        PlayerHeroInfor hero = Main();
        hero.level = ShippedTables().evolveData.levelWantToEvolve.front() - 1;
        Save().ChangeHeroInfor(hero);
    }

    // The first in the order of the table, which has to hold one for this currency, as the result
    // is not checked.
    static const HeroPrice& FirstOnSaleFor(PrizeType currency) {
        return *std::ranges::find(ShippedTables().heroPrices, currency, &HeroPrice::prizeType);
    }
};

TEST_F(Errands, AHeroBoughtWithGemsFightsBesideTheMainHeroAndTakesTheCardsItCannotUse) {
    // Kept by value, to compare with whoever is the main hero after the errands.
    const HeroType first = Main().type;
    const HeroPrice& hero = FirstOnSaleFor(PrizeType::Gem);
    CapMainHero();
    Save().SetPlayerCoin(0);
    // The spell comes first.
    Save().SetPlayerGem(hero.cost + ShippedTables().spellData.Of(SpellType::Heal).unlockCost);
    Save().UpdateOtherItemValue(OtherItemType::Exp, 3);

    RunErrands(game);
    ASSERT_NE(Partner(), nullptr);
    EXPECT_EQ(Partner()->type, hero.type);
    EXPECT_TRUE(Partner()->isUnlock);
    EXPECT_EQ(Main().type, first) << "the main hero is back in its place";
    // The main hero is capped, so the cards can only have gone to the partner.
    EXPECT_GT(Partner()->level, 1);
    EXPECT_EQ(Save().playerGem, 0);
}

TEST_F(Errands, CoinsThatTheNextEvolveWillNeedBuyNoHero) {
    PlayerHeroInfor main = Main();
    // One evolve done, so the next one is priced by entry 1 of the shard table below.
    main.evolveLevel = 1;
    Save().ChangeHeroInfor(main);
    const auto unowned = std::ranges::find_if(ShippedTables().heroPrices, [](const HeroPrice& hero) {
        return hero.prizeType == PrizeType::Coin && !Save().Hero(hero.type).isUnlock;
    });
    const HeroPack& shards = *std::ranges::find(ShippedStoreTables().shardData, main.type, &HeroPack::heroReward);
    ASSERT_EQ(shards.prizeType, PrizeType::Coin);
    const int packs = ShippedTables().evolveData.shardWantToEvolve[1] / kShardsInAPack;
    Save().SetPlayerGem(0);

    // Enough for the hero alone, but then the shards for the evolve could not be paid for, so the
    // errands must hold the coins back.
    Save().SetPlayerCoin(unowned->cost);
    RunErrands(game);
    EXPECT_FALSE(Save().Hero(unowned->type).isUnlock);

    // Now the price of those packs is left over after the purchase, so the hero may be bought.
    Save().SetPlayerCoin(unowned->cost + static_cast<float>(packs) * shards.cost);
    RunErrands(game);
    EXPECT_TRUE(Save().Hero(unowned->type).isUnlock);
    EXPECT_EQ(Partner()->type, unowned->type);
}

}  // namespace
}  // namespace ember

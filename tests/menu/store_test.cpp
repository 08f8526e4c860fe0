/*
 * Buys from each section of the store by tapping cards and compares the save with the store's
 * tables. Coin and gem purchases mostly go through Buy, which first tries with too little money
 * and then pays with more than enough, while packs without such a price are taken straight from
 * their card. Card has to scroll an entry into view before it can be tapped, so the right section
 * must already be open. The last tests follow the free chests through their waits, a new day and a
 * missing network.
 */
#include "buying_test.h"
#include "core/events/event_bus.h"
#include "core/pools/templates.h"
#include "core/services/manager_ads.h"
#include "core/tables/data_config.h"
#include "engine/render/atlas.h"
#include "menu/store/shop_item_ui.h"
#include "menu/store/store_controller.h"

namespace ember {
namespace {

using testing::UnorderedElementsAreArray;

class Store : public BuyingTest {
protected:
    Store() { Tap({"storeBtn"}); }

    static StoreController& Page() { return *StoreController::ins; }
    // Returns a reference into the save, so callers can set the amount as well as read it. Any
    // price other than coins is treated as gems, so entries sold for money don't belong here.
    static float& Purse(const StoreEntry& entry) {
        return entry.prizeType == PrizeType::Coin ? Save().playerCoin : Save().playerGem;
    }

    /// Scrolls the entry's card into view.
    ShopItemUI& Card(const Goods& entry) {
        std::vector<ShopItemUI*> cards;
        for (Object* cell : Page().scroller->content.object.Children()) {
            // Cells that are switched off are left out, since they would shift the index from
            // which the scroll position is worked out.
            if (cell->ActiveSelf()) cards.push_back(&cell->Get<ShopItemUI>());
        }
        const size_t index =
            std::ranges::find(cards, entry.packName, [](auto* card) { return card->title->GetText(); }) - cards.begin();
        // The position runs from 0 for the first card to 1 for the last: the third of five cards
        // gives 2 / 4 = 0.5. The section must hold at least two cards.
        Page().MoveScroller(index / (cards.size() - 1.f));
        game.Wait(0.1f);
        // An entry that was not found has an index equal to the number of cards, and at() then
        // throws instead of returning a wrong card.
        return *cards.at(index);
    }

    void TapCard(const Goods& entry) {
        game.TapAt(ScreenCenter(*Card(entry).buyBtn));
        game.Wait(0.5f);
    }

    /// Is refused while one short, then pays exactly once however it is tapped.
    void Buy(const StoreEntry& entry, std::string_view refusal) {
        SCOPED_TRACE(entry.packName);
        Purse(entry) = entry.cost - 1;
        // The whole save is copied so that a refused purchase can be shown to change neither money
        // nor heroes, gear or other items.
        const SaveState before = Save();
        TapCard(entry);
        const ButtonVfx& buyBtn = *Page().questTionItem->buyBtn;
        EXPECT_EQ(buyBtn.Style(), ButtonStyle::Grey) << "a price out of reach";
        // The grey button still takes taps, and answers with the refusal instead of a purchase.
        game.TapAt(ScreenCenter(buyBtn));
        game.Wait(0.3f);
        EXPECT_TRUE(Shows(refusal));
        EXPECT_EQ(std::tie(Save().playerCoin, Save().playerGem, Save().playerHeroInfor, Save().playerItemInfors,
                           Save().playerOtherItem),
                  std::tie(before.playerCoin, before.playerGem, before.playerHeroInfor, before.playerItemInfors,
                           before.playerOtherItem));

        // Three times the price would allow a second or third payment, so exactly two prices must
        // be left after the hammering.
        Purse(entry) = 3 * entry.cost;
        game.Wait(0.1f);
        EXPECT_EQ(buyBtn.Style(), ButtonStyle::Green);
        // The opening sound is counted before and after, which shows that the reward was presented
        // once and not just paid once.
        const int openings = AudioManager::instance->TimesPlayed(AudioType::Chest_Opening);
        Hammer(buyBtn);
        EXPECT_EQ(Purse(entry), 2 * entry.cost);
        EXPECT_EQ(AudioManager::instance->TimesPlayed(AudioType::Chest_Opening), openings + 1);
        EXPECT_TRUE(FindVisible("detailPopup").empty());
    }

    static std::string Refusal(const StoreEntry& entry) {
        return entry.prizeType == PrizeType::Coin ? "You don't have enough coins!" : "You don't have enough gems!";
    }

    // The result is dereferenced unchecked, so the type must be in the table. The first test below
    // shows that this holds for all types but None.
    const PackInfor& Pack(PackType type) const {
        return *std::ranges::find(store.packData, type, &PackInfor::packType);
    }
    template <class Entry>
    static const Entry& First(const std::vector<Entry>& entries, PrizeType price) {
        return *std::ranges::find_if(entries, [&](const Entry& entry) { return entry.prizeType == price; });
    }
    const HeroPack& LockedHero(PrizeType price) const {
        // Picks the first hero of this price who is still locked, so the answer depends on the
        // save at the time of the call.
        const HeroPack& hero = *std::ranges::find_if(store.heroData, [&](const HeroPack& entry) {
            return entry.prizeType == price && !Save().Hero(entry.heroReward).isUnlock;
        });
        // A hero without a template gets an empty one, so the tests don't depend on which heroes
        // have one.
        if (!Templates::Has(hero.heroReward)) Templates::Add(hero.heroReward, [](Object&) {});
        return hero;
    }

    const StoreTables& store = ShippedStoreTables();
};

TEST_F(Store, EveryPackTypeIsOnSaleAndEveryPictureExists) {
    for (const PackType type : EnumValues<PackType>()) {
        // The comparison counts as 1 or 0: each type must be on sale exactly once, and None not at
        // all.
        EXPECT_EQ(std::ranges::count(store.packData, type, &PackInfor::packType), type != PackType::None);
    }
    const auto expectPictures = [](const auto& entries) {
        // An entry may have no icon, but an icon that is named must exist.
        for (const Goods& goods : entries) EXPECT_TRUE(goods.icon.empty() || HasPicture(goods.icon)) << goods.icon;
    };
    expectPictures(store.packData);
    expectPictures(store.currenciesData);
    expectPictures(store.offerData);
}

TEST_F(Store, OpensOnThePacksAndTheHeaderLeadsToEitherEndOfTheCurrencies) {
    // The store is left while the shards are open, and must start on the packs again when it is
    // reopened.
    Tap({"shardBtn", "backBtn", "storeBtn"});
    EXPECT_TRUE(Shows(store.packData[1].packName));
    Tap({"addCoinBtn"});
    // The coin button leads to the far end of the currencies and the gem button to the near end,
    // where the last entry is out of view.
    EXPECT_TRUE(Shows(store.currenciesData.back().packName));
    Tap({"addGemBtn"});
    EXPECT_TRUE(Shows(store.currenciesData[1].packName));
    EXPECT_FALSE(Shows(store.currenciesData.back().packName));
}

TEST_F(Store, AGearPackGivesOneSetOfItsStars) {
    // Each number is the lowest star a pack can give, and the set may lie up to two above it: 2 to
    // 4, 5 to 7, or 8 to 10.
    for (const auto& [type, lowest] :
         {std::pair{PackType::RandomGear1, 2}, {PackType::RandomGear2, 5}, {PackType::RandomGear3, 8}}) {
        const size_t pieces = Save().playerItemInfors.size();
        Buy(Pack(type), Refusal(Pack(type)));
        ASSERT_EQ(Save().playerItemInfors.size(), pieces + 3);
        EXPECT_THAT(StarOfNewestSet() - lowest, testing::AnyOf(0, 1, 2));
        EXPECT_EQ(TilesShown(), 3);
        // Each tile shows the star marks its piece shows on the gear page.
        const InvenItem& piece = ShippedTables().itemData.Of(Save().playerItemInfors.back());
        // One piece stands for the whole set here, so its marks are multiplied by the three tiles.
        EXPECT_EQ(std::ssize(FindVisible("star")), 3 * InvenItemData::MarksOf(piece));
        Tap({"okBtn"});
    }
}

TEST_F(Store, AnExperiencePackGivesItsCards) {
    for (const auto& [type, cards] : {std::pair{PackType::SilverExp, 10}, {PackType::GoldExp, 50}}) {
        const int before = Save().GetCountOtherItem(OtherItemType::Exp);
        Buy(Pack(type), Refusal(Pack(type)));
        EXPECT_EQ(Save().GetCountOtherItem(OtherItemType::Exp), before + cards);
        EXPECT_EQ(TextOf("valueTxt"), std::to_string(cards));
        Tap({"okBtn"});
    }
}

TEST_F(Store, HeroPacksAreGivenAndTogetherHoldEveryone) {
    const PlayerHeroInfor main = Main();
    // The list starts with the heroes owned already and grows by each pack's heroes. An unordered
    // comparison is used because they are added pack by pack.
    std::vector<HeroType> expected = Owned();
    for (const PackType type : {PackType::Hero2015, PackType::Hero2016, PackType::Hero2017, PackType::Hero2019}) {
        TapCard(Pack(type));
        std::ranges::copy(HeroesOf(type), std::back_inserter(expected));
        EXPECT_THAT(Owned(), UnorderedElementsAreArray(expected));
        if (type == PackType::Hero2015) {
            EXPECT_TRUE(Shows("Now yours: Fio, Lena, Lucy, Zeld"));
        }
    }
    TapCard(Pack(PackType::HeroFull));
    EXPECT_TRUE(Shows("You already have every hero of this pack"));
    game.Relaunch();
    EXPECT_THAT(expected, UnorderedElementsAreArray(Owned()));
    // Together with the starting heroes, the four packs must leave no one out.
    EXPECT_EQ(Owned(), EnumValues<HeroType>());
    EXPECT_EQ(Main(), main);
}

TEST_F(Store, GemsBuyCoinsAndOnlyAdRemovalRemovesAds) {
    Tap({"currenciesBtn"});
    const Currencies& coins = First(store.currenciesData, PrizeType::Gem);
    // The refusal for currencies is worded differently from the one Refusal returns, so it is
    // given here in full.
    Buy(coins, "You don't have enough gem!");
    EXPECT_EQ(Save().playerCoin, coins.rewardValue);

    game.ClosePopups();
    // The plain gems come first. Once ads are removed, a purchase that wrongly removed them could
    // no longer be told apart.
    for (const bool removesAds : {false, true}) {
        const Currencies& gems = *std::ranges::find_if(store.currenciesData, [&](const Currencies& entry) {
            return entry.prizeType == PrizeType::Money && entry.isRemoveAds == removesAds;
        });
        const float before = Save().playerGem;
        // An entry sold for money is granted from its card alone, without the detail popup that
        // Buy goes through.
        TapCard(gems);
        EXPECT_EQ(Save().playerGem, before + gems.rewardValue);
        EXPECT_NE(ManagerAds::Ins->CanShowAds(), removesAds);
    }
}

TEST_F(Store, AHeroIsBoughtWithItsCurrencyAndIsThenNoLongerForSale) {
    for (const PrizeType price : {PrizeType::Coin, PrizeType::Gem}) {
        const HeroPack& hero = LockedHero(price);
        Tap({"herosBtn"});
        Buy(hero, Refusal(hero));
        EXPECT_TRUE(Save().Hero(hero.heroReward).isUnlock);
        // A hero who was locked is unlocked and brings no shards; those are for heroes already
        // owned.
        EXPECT_EQ(Shards(hero.heroReward), 0);
        EXPECT_TRUE(Shows("NEW HERO"));
        Tap({"okBtn"});
        EXPECT_FALSE(Card(hero).buyBtn->object.IsActive());
        EXPECT_TRUE(Card(hero).description->GetText().starts_with("Unlocked"));
    }
}

TEST_F(Store, AHeroOwnedMeanwhileBringsShards) {
    const HeroPack& hero = LockedHero(PrizeType::Coin);
    Save().SetPlayerCoin(hero.cost);
    Tap({"herosBtn"});
    TapCard(hero);
    // The hero is unlocked while the purchase popup is already open. The purchase must still go
    // through, taking the full price and giving 50 shards in place of the hero.
    UnlockHeroes(Save(), std::array{hero.heroReward});
    Hammer(*Page().questTionItem->buyBtn);
    EXPECT_EQ(Save().playerCoin, 0);
    EXPECT_EQ(Shards(hero.heroReward), 50);
    EXPECT_EQ(TextOf("valueTxt"), "50");
}

TEST_F(Store, AComingSoonHeroCanBeNeitherBoughtNorTried) {
    Save().SetPlayerCoin(kRich);
    Tap({"herosBtn"});
    // The flag is set on a copy and the card is filled from it, so the shipped table stays as it
    // is.
    HeroPack hero = store.heroData.front();
    hero.isComingSoon = true;
    Card(hero).SetUpHeroItem(hero);
    EXPECT_EQ(TextOf("buyBtn"), "Coming Soon");
    Tap({"buyBtn", "cardBtn"});
    EXPECT_TRUE(FindVisible("detailPopup").empty());
    EXPECT_EQ(Save().playerCoin, kRich);
}

TEST_F(Store, ShardsComeInTensForEitherCurrency) {
    Tap({"shardBtn"});
    for (const PrizeType price : {PrizeType::Coin, PrizeType::Gem}) {
        const HeroPack& shards = First(store.shardData, price);
        const int before = Shards(shards.heroReward);
        Buy(shards, Refusal(shards));
        EXPECT_EQ(Shards(shards.heroReward), before + 10);
        EXPECT_EQ(TextOf("valueTxt"), "10");
        Tap({"okBtn"});
    }
}

TEST_F(Store, ThreeChestsADayEachAfterItsWait) {
    const PackInfor& chest = Pack(PackType::RewardVideo);
    const auto label = [&] { return Card(chest).buyBtn->label->GetText(); };
    // Reads the badge's own switch, so the answer does not depend on whether the page around it is
    // showing.
    const auto hasBadge = [] { return Page().freeChestBadges.front()->object.ActiveSelf(); };

    for (int taken = 1; taken <= kFreeChestsPerDay; ++taken) {
        EXPECT_EQ(label(), "FREE");
        EXPECT_TRUE(hasBadge());
        Hammer(*Card(chest).buyBtn);
        EXPECT_EQ(TextOf("valueTxt"), "5");
        Tap({"okBtn"});
        // This tap falls within the wait, or after the last chest of the day, and must give
        // nothing: the gems stay at 5, 10 and then 15.
        TapCard(chest);
        EXPECT_FALSE(hasBadge());
        EXPECT_EQ(Save().playerGem, 5 * taken);
        EXPECT_EQ(game.TimesPosted(EventID::OnOpenFreeChest), taken);
        // After the last chest no further wait leads to another, so the countdown is not checked.
        if (taken == kFreeChestsPerDay) break;

        // Skips to three seconds before the next chest, converted to hours. The label may already
        // have ticked on to "00:02" when it is read.
        game.PassHours((*DataConfig::Ins->SecondsToReward() - 3) / 3600.f);
        EXPECT_THAT(label(), testing::AnyOf("00:03", "00:02"));
        game.Wait(3);
    }
    // Even hours later there is no fourth chest; only the next day brings them back.
    game.PassHours(2);
    EXPECT_EQ(label(), "No Turn");

    game.Relaunch(24);
    game.ClosePopups();
    EXPECT_TRUE(hasBadge());
    Tap({"storeBtn"});
    EXPECT_EQ(label(), "FREE");
}

TEST_F(Store, ANewDayInMidPlayBringsTheChestsBadgeBackToTheHomePage) {
    const Object& badge = Page().freeChestBadges.front()->object;
    Tap({"backBtn"});
    // The day's chests are used up directly in the save, and the check below then brings the badge
    // up to date.
    for (int taken = 0; taken < kFreeChestsPerDay; ++taken) Save().TakeFreeChest(0);
    DataConfig::Ins->CheckIsCanReward();
    ASSERT_FALSE(badge.IsActive());

    // The day changes while the game keeps running, so the badge must come back without a
    // relaunch, once another page has been visited.
    game.PassHours(24);
    Tap({"questbtn", "backBtn"});
    EXPECT_TRUE(badge.IsActive());
}

TEST_F(Store, OnlyTheFirstChestNeedsNoNetwork) {
    // It is static so that it still exists after the test body returns and the fixture is being
    // taken down.
    static struct : Web {
        bool IsReachable() const override { return false; }
        void Open(const std::string&) override {}
    } offline;
    const OutsideServices& usual = StandInServices();
    // The new ads manager gets the usual services except the web, which now reports no connection.
    Instantiate("ads").Add<ManagerAds>(
        Save().Prefs(), OutsideServices{usual.network, usual.mediation, usual.video, usual.analytics, offline});

    TapCard(Pack(PackType::RewardVideo));
    Tap({"okBtn"});
    // The wait is over after two hours, so the refusal that follows can come only from the missing
    // network.
    game.PassHours(2);
    TapCard(Pack(PackType::RewardVideo));
    EXPECT_TRUE(Shows("No internet connection!"));
    EXPECT_EQ(Save().playerGem, 5);
    // The refused chest must stay available and not be used up.
    EXPECT_TRUE(DataConfig::Ins->isCanGetReward);
}

}  // namespace
}  // namespace ember

/*
 * Checks what the pack offer and the pack of all heroes grant, and which offers may return
 * afterwards. Take sets the current offer by hand before opening it, so a test doesn't depend on
 * which offer was drawn. A bought hero pair is recorded in buyOffers and leaves the draw, while
 * gem and gear offers are not recorded and can be bought again. The record is also damaged on
 * purpose to see that an offer still appears.
 */
#include <set>

#include "buying_test.h"
#include "core/save/save_keys.h"
#include "engine/platform/preferences.h"
#include "menu/store/full_hero_anim_controller.h"
#include "menu/store/pack_offer_ui.h"

namespace ember {
namespace {

class Offers : public BuyingTest {
protected:
    static PackOfferUI& Ui() { return *PackOfferUI::Ins; }

    void Take(OfferType offer) {
        Ui().curOfferType = offer;
        Tap({"offerBtn"});
        Hammer(*FindVisible("buyBtn").at(0));
    }
};

TEST_F(Offers, APairIsGrantedOnceAndNeverComesBack) {
    // With JinX owned beforehand, her half of the pair turns into 50 shards, while Lucy is
    // unlocked and brings none.
    UnlockHeroes(Save(), std::array{HeroType::JinX});
    Take(OfferType::Jinx_Lucian);
    EXPECT_TRUE(Shows("JinX") && Shows("Lucy") && Shows("UNLOCKED"));
    // The offer that follows the purchase is noted here because a relaunch must show the same one
    // and not draw anew.
    const OfferType next = Ui().curOfferType;

    game.Relaunch();
    EXPECT_EQ(Shards(HeroType::JinX), 50);
    EXPECT_EQ(Shards(HeroType::Lucy), 0);
    EXPECT_TRUE(Save().Hero(HeroType::Lucy).isUnlock);
    EXPECT_EQ(Ui().curOfferType, next);
    EXPECT_EQ(Ui().buyOffers, std::vector{OfferType::Jinx_Lucian});

    std::set<OfferType> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(DrawOffer(Ui().buyOffers, Rng()));
    // All offers except the bought pair must turn up within the 200 draws.
    EXPECT_EQ(std::ssize(drawn), EnumCount<OfferType>() - 1);
    EXPECT_FALSE(drawn.contains(OfferType::Jinx_Lucian));
}

TEST_F(Offers, APairAlreadyOwnedIsPaidInShardsUnderTheirTitle) {
    UnlockHeroes(Save(), std::array{HeroType::Lena, HeroType::Viih});
    Take(OfferType::Leona_Vi);
    EXPECT_TRUE(Shows("HERO SHARDS"));
    EXPECT_FALSE(Shows("UNLOCKED") || Shows("NEW HERO"));
    EXPECT_EQ(std::pair(Shards(HeroType::Lena), Shards(HeroType::Viih)), std::pair(50, 50));
}

TEST_F(Offers, GemsAndGearStayOnOfferAndPayOnceForEachShowing) {
    // The second numbers are running totals: 2000, then 4000 after the same offer again, then 4000
    // + 15000 = 19000.
    for (const auto& [offer, gems] :
         {std::pair{OfferType::Gem2000, 2000}, {OfferType::Gem2000, 4000}, {OfferType::Gem15000, 19000}}) {
        Take(offer);
        EXPECT_EQ(Save().playerGem, gems);
        EXPECT_EQ(Ui().curOfferType, offer);
    }
    // A gear offer gives a set of three pieces whose star lies in a range of three, so a lowest
    // star of 5 allows 5, 6 or 7.
    for (const auto& [offer, lowest] : {std::pair{OfferType::Random567, 5}, {OfferType::Random8910, 8}}) {
        const size_t pieces = Save().playerItemInfors.size();
        Take(offer);
        ASSERT_EQ(Save().playerItemInfors.size(), pieces + 3);
        EXPECT_THAT(StarOfNewestSet() - lowest, testing::AnyOf(0, 1, 2));
        EXPECT_EQ(TilesShown(), 3);
        Tap({"okBtn"});
    }
    EXPECT_TRUE(Ui().buyOffers.empty());
}

TEST_F(Offers, ADamagedRecordStillLeavesAnOffer) {
    for (const char* text : {"{", R"({"Items":[0,1,2,3,4,5,6,7,8,9]})", R"({"Items":[-4]})"}) {
        Save().Folder().Write("Buy Offer Pack1", text);
        // The current offer is overwritten as well, so the relaunch has no earlier one to return
        // to.
        Save().Prefs().SetInt(key::kCurrentOffer, 77);
        game.Relaunch();
        EXPECT_TRUE(Shows("Your save was damaged. What could be recovered has been restored.")) << text;
        game.ClosePopups();
        Tap({"offerBtn"});
        EXPECT_TRUE(game.CanTap("buyBtn")) << text;
        // Nothing from the damaged list may count as bought, or it would shrink the draw.
        EXPECT_TRUE(Ui().buyOffers.empty());
    }
}

TEST_F(Offers, TheAllHeroesPackUnlocksEveryoneUnderABannerWithoutGaps) {
    // This is a copy, taken so that unlocking everyone can be shown to leave the main hero as he
    // was.
    const PlayerHeroInfor main = Main();
    Tap({"fullHeroBtn", "buyBtn"});
    EXPECT_EQ(Owned(), EnumValues<HeroType>());
    // Most heroes have no kit yet, so owning them all must not read as having them all in the fight.
    EXPECT_TRUE(Shows("Every hero is yours!"));
    EXPECT_EQ(Main(), main);

    auto& banner = FindVisible("banner").at(0)->object.Get<FullHeroAnimController>();
    // The higher speed carries the strips much further within the 150 steps.
    banner.moveSpeed = 3000;
    for (int step = 0; step < 150; ++step) {
        game.Step();
        float covered = 0;
        for (const Ref<Widget>& strip : {banner.i1, banner.i2}) {
            const float left = strip->AnchoredPosition().x;
            // Only the part of a strip inside the banner counts. In a banner 400 wide, strips of
            // 400 at -100 and 300 cover 300 + 100 = 400. A gap would make the sum smaller and an
            // overlap larger.
            covered += std::max(0.f, std::min(left + strip->Size().x, banner.Size().x) - std::max(left, 0.f));
        }
        ASSERT_NEAR(covered, banner.Size().x, 0.1f);
    }
    Tap({"close2Btn"});
    EXPECT_TRUE(game.CanTap("fullHeroBtn"));
}

}  // namespace
}  // namespace ember

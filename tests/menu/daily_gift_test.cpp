/*
 * Relaunches the game after chosen hours away and checks which popups open, in what order, and
 * what the gift calendar and the offline coins pay. The PopupChain tests play from a fresh start,
 * while the DailyGift tests set up the save or the hours away and then relaunch or open the gift
 * themselves. Payment is read from the save after the taps, so a double tap that paid twice would
 * show.
 */
#include <set>

#include "engine/platform/input.h"
#include "menu/daily/daily_gift_controller.h"
#include "menu/daily/daily_gift_item_ui.h"
#include "menu/daily/daily_rules.h"
#include "menu/daily_test.h"
#include "menu/store/pack_offer_ui.h"

namespace ember {
namespace {

using Names = std::vector<std::string>;

/// Closes one popup after another, and names them.
Names WalkChain(Playtest& game) {
    Names seen;
    // The first wait lets the chain open and the later ones let the next popup follow. The limit
    // of five ends the loop if a popup keeps coming back.
    for (game.Wait(0.3f); game.CanTap("closeBtn") && seen.size() < 5; game.Wait(1)) {
        seen.push_back(FindVisible("closeBtn").front()->object.GetInParents<Popup>().object.name);
        game.Tap("closeBtn");
    }
    return seen;
}

TEST(PopupChain, GoesFromTheGiftOverTheOfflineCoinsToAnOffer) {
    struct Launch {
        const char* which;
        float hoursAway;
        Names chain;
    };
    // The first launch leaves its day unstamped, so the second begins one.
    const Launch launches[] = {{"the second", 0, {"dailyGiftUI", "offerPanel"}},
                               {"later that day", 2, {"offline", "offerPanel"}},
                               {"after a night away", 23, {"dailyGiftUI", "offline", "offerPanel"}}};
    Playtest game;
    game.Tap("btnClaim");
    EXPECT_EQ(WalkChain(game), Names({"dailyGiftUI", "offerPanel"}));
    for (const auto& [which, hoursAway, chain] : launches) {
        game.Relaunch(hoursAway);
        if (game.CanTap("btnClaim")) game.Tap("btnClaim");
        EXPECT_EQ(WalkChain(game), chain) << which;
        EXPECT_TRUE(game.CanTap("campaignBtn")) << which;
    }
    // Four launches but three gifts, as the launch two hours later falls on a day already claimed.
    EXPECT_EQ(GameManager::ins->dailyGiftDayGet, 3);
}

TEST(PopupChain, AKeyboardAloneClaimsTheGiftAndGoesOnToTheFirstFight) {
    Playtest game;
    const auto hit = [&](Key key) {
        World::Current().Use<Input>().PressKey(key);
        World::Current().Use<Input>().ReleaseKey(key);
        game.Wait(1);
    };
    game.Wait(0.3f);
    hit(Key::Return);
    EXPECT_GT(GameManager::ins->playerCoin, 0);
    EXPECT_FALSE(GameManager::ins->isCanGetDailyGift);
    hit(Key::Return);
    EXPECT_EQ(GameManager::ins->dailyGiftDayGet, 1) << "a claimed gift takes no key";
    while (game.CanTap("closeBtn")) hit(Key::Escape);
    hit(Key::Return);
    EXPECT_TRUE(FindVisible("campaignModeUI").size() > 0);
    hit(Key::Return);
    EXPECT_TRUE(game.WaitFor([&] { return game.TimesPosted(EventID::OnLoadNewCampaign) == 1; }, 5))
        << "the level the map points to";
}

class DailyGift : public DailyTest {
protected:
    static int GoldDay() {
        const auto& days = DailyGiftController::ins->items;
        const auto isGold = [](const auto& day) { return day->IsGold(); };
        EXPECT_EQ(std::ranges::count_if(days, isGold), 1);
        // With no gold card this returns the number of cards, an index past the last day, after
        // the count above has failed.
        return static_cast<int>(std::ranges::find_if(days, isGold) - days.begin());
    }

    void ReturnAfterGifts(int taken) {
        Save().SetDailyDayGet(taken);
        game.Relaunch(24);
        game.Wait(0.3f);
    }
};

TEST_F(DailyGift, OnlyALaunchWithAGiftDrawsAnotherOffer) {
    const auto offersOverLaunches = [&] {
        std::set<OfferType> offers;
        for (int i = 0; i < 4; ++i) {
            game.Relaunch(1);
            game.ClosePopups();
            offers.insert(PackOfferUI::Ins->curOfferType);
        }
        return offers.size();
    };
    // Draws may repeat, so two different offers in four launches are enough. The popups are closed
    // without a claim, which keeps the gift due throughout.
    EXPECT_GT(offersOverLaunches(), 1u) << "the gift is still due";
    Save().SetIsCurrentDayGetGift(false);
    EXPECT_EQ(offersOverLaunches(), 1u);
}

TEST_F(DailyGift, EachDayPaysOnceWhatItsCardShows) {
    // The last day is left out because it gives a hero, which the next test covers.
    for (int day = 0; day < kCalendarDays - 1; ++day) {
        Save().SetIsCurrentDayGetGift(true);
        UIController::ins->ShowDailyGift();
        game.Wait(0.3f);
        EXPECT_EQ(GoldDay(), day);
        EXPECT_EQ(TextOf("dayTxt"), "Day " + std::to_string(day + 1));

        const DailyData& gift = ShippedCalendar().dailyData[day];
        const std::string icon = gift.isCoin  ? tables.sprites[kCoinSprite]
                                 : gift.isGem ? tables.sprites[kGemSprite]
                                              : gift.drop.icon;
        const Holdings expected = With(Owned(), {{icon, gift.drop.value}});
        DoubleTap("btnClaim");
        EXPECT_EQ(Owned(), expected) << day;
        EXPECT_EQ(FindVisible("showItem").size(), 1u);
        game.ClosePopups();
    }
}

TEST_F(DailyGift, TheLastDayGivesItsHeroThenHisShardsWhileTheTitleCountsOn) {
    const auto shards = [] { return Save().GetCountOtherItem(OtherItemType::WWShard); };
    const int before = shards();
    ReturnAfterGifts(14);
    Tap({"btnClaim"});
    EXPECT_TRUE(Save().Hero(HeroType::Dgowick).isUnlock);
    EXPECT_EQ(shards(), before);

    // The cards start over after fifteen while the title does not: 15 taken puts the gold card at
    // 15 - 15 = 0 under Day 16, and 29 taken leads to 29 - 15 = 14, the hero's day again.
    ReturnAfterGifts(15);
    EXPECT_EQ(GoldDay(), 0);
    EXPECT_EQ(TextOf("dayTxt"), "Day 16");

    ReturnAfterGifts(29);
    Tap({"btnClaim"});
    // The hero is owned since the first round, so shards come in his place.
    EXPECT_EQ(shards(), before + 50);
}

TEST_F(DailyGift, OfflineCoinsArePaidOnceAndOnlyForAWholeVideo) {
    game.Relaunch(1);
    Videos& videos = ControlVideos();
    Tap({"closeBtn", "rewardBtn"});
    EXPECT_EQ(TextOf("valueTxt"), "360");
    videos.End(AdEvent::Closed);
    game.Wait(1);
    // A video closed early pays nothing and leaves the button for another try.
    EXPECT_EQ(Save().playerCoin, 0);
    EXPECT_TRUE(game.CanTap("rewardBtn"));

    game.Relaunch(2);
    Tap({"closeBtn"});
    for (int i = 0; i < 4; ++i) game.Tap("rewardBtn");
    game.Wait(0.5f);
    EXPECT_EQ(WalkChain(game), Names{"offerPanel"});
    // Two hours at 360 an hour, paid once for four taps; the 360 left unclaimed before are not
    // added.
    EXPECT_EQ(Save().playerCoin, 720);

    game.Relaunch(2);
    // With no video to pay for them, the offline coins are not offered at all.
    ControlVideos().isReady = false;
    EXPECT_EQ(WalkChain(game), Names({"dailyGiftUI", "offerPanel"}));
}

}  // namespace
}  // namespace ember

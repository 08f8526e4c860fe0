/*
 * Checks the daily spin from its drawing rules up to the taps that pay it out. The SpinRules tests
 * call the draw and reward functions directly, while the LuckySpin tests open the wheel's page in
 * the fixture's constructor and work it through its buttons. SpinWith sees a plain spin through
 * and compares the player's holdings while the wheel turns and again after the rewards appear, so
 * price and prize must each count once. The later tests close, relaunch or kill the game in
 * mid-spin and expect the same holdings.
 */
#include <set>

#include "core/services/audio_manager.h"
#include "menu/daily/change_button_im.h"
#include "menu/daily/lucky_spine_content_reward.h"
#include "menu/daily/lucky_spine_controller.h"
#include "menu/daily/lucky_wheel.h"
#include "menu/daily_test.h"

namespace ember {
namespace {

using enum SpinPrize;
using testing::ElementsAre;
using testing::Field;

TEST(SpinRules, ARollFallsOnItsWeightAndOneBeyondThemAllStillLands) {
    // The running sums are 0.5, 0.5, 0.8 and 0.8. A roll of exactly 0.5 is already past Gems and
    // skips the weightless Gear, so it gives Bundle. A roll of 1 lies beyond every sum and falls
    // back to Bundle, the last sector with a weight, not to GearSet.
    const LuckyItem sectors[] = {{Gems, 0.5f}, {Gear, 0}, {Bundle, 0.3f}, {GearSet, 0}};
    for (const auto& [roll, prize] : {std::pair{0.f, Gems}, {0.5f, Bundle}, {0.79f, Bundle}, {1.f, Bundle}})
        EXPECT_EQ(GetValueInSpine(sectors, roll), prize) << roll;

    // The running sums are 0.2, 0.5 and 0.9, so 0.3 gives index 1 and 0.6 gives index 2. Unlike
    // the sectors above, a roll past the last sum, such as 0.95, falls back to index 0.
    const float stars[] = {0.2f, 0.3f, 0.4f};
    for (const auto& [roll, star] : {std::pair{0.1f, 0}, {0.3f, 1}, {0.6f, 2}, {0.95f, 0}})
        EXPECT_EQ(GetID(stars, roll), star) << roll;
}

TEST(SpinRules, TheBundleShowsWhatItGrantsAndShardsAreAlwaysAHeros) {
    Random random;
    const auto amount = [](int value) { return Field(&DropItem::value, value); };
    EXPECT_THAT(OnGetReward(Bundle, ShippedWheel(), random).Tiles(),
                ElementsAre(amount(500), amount(2), amount(2), amount(1)));

    std::set<std::string> drawn, kinds;
    // The two sets must be equal, so no draw may leave the shard kinds and the 300 draws must
    // between them reach each one.
    for (int i = 0; i < 300; ++i) {
        for (const DropItem& tile : OnGetReward(Shards, ShippedWheel(), random).Tiles()) drawn.insert(tile.icon);
    }
    // The shard kinds are maxShard consecutive rows of the item table, starting at row 2.
    for (int i = 0; i < ShippedWheel().maxShard; ++i) kinds.insert(ShippedTables().otherItemData.data.at(2 + i).icon);
    EXPECT_EQ(drawn, kinds);
}

class LuckySpin : public DailyTest {
protected:
    LuckySpin() { Tap({"luckySpineBtn"}); }

    static LuckySpineController& Spinner() { return *LuckySpineController::ins; }
    static bool Blinks() { return Spinner().changeScript->IsBlinking(); }
    // A failed ASSERT returns from this helper only, so the calling test runs on after a wheel
    // that never stops.
    void AwaitRest() {
        ASSERT_TRUE(game.WaitFor([] { return !Spinner().isOnSpine; }, 10));
    }

    /// The sector whose icon stands straight above the hub.
    static std::string UnderPointer() {
        const Widget& wheel = *Spinner().wheel->mainFrame;
        for (Object* sector : wheel.object.Children()) {
            // The offset is measured between screen centres with y growing upwards, so the sector
            // wanted has a positive y and an x within one unit of the hub's.
            const Vec2 fromHub =
                ScreenCenter(sector->FindChild("icon")->Get<Widget>()) - ScreenCenter(*Spinner().wheel);
            if (fromHub.y > 0 && std::abs(fromHub.x) < 1) return sector->name;
        }
        return "nothing";
    }

    /// Double-taps the button and sees the one spin through.
    void SpinWith(std::string_view button, int price) {
        Holdings before = Owned();
        // The price is taken off the expected holdings beforehand, because it must be gone while
        // the wheel still turns, whereas the prize must not have arrived yet.
        before[tables.sprites[kCoinSprite]] -= price;
        // The second tap must neither start another spin nor charge for one; the comparisons of
        // holdings below would show either.
        DoubleTap(button);
        game.Wait(1);
        ASSERT_TRUE(Spinner().isOnSpine);
        EXPECT_TRUE(AudioManager::instance->otherAudio.IsPlaying());
        EXPECT_EQ(Owned(), before) << "paid before the wheel rests";

        AwaitRest();
        // The reward tiles get two more seconds after the wheel stops before they are counted.
        game.Wait(2);
        const std::vector<DropItem>& tiles = Spinner().rewardController->items;
        EXPECT_EQ(UnderPointer(), NameOf(Spinner().curSpine.prize));
        EXPECT_EQ(FindVisible("DropItem").size(), tiles.size());
        EXPECT_EQ(Owned(), With(before, tiles));
        EXPECT_FALSE(AudioManager::instance->otherAudio.IsPlaying());
    }
};

TEST_F(LuckySpin, CoinSpinsStopOnEverySectorAndPayWhatTheyShow) {
    // One coin short of the price, the tap must start nothing and take nothing.
    Save().SetPlayerCoin(kSpinCost - 1);
    Tap({"coinBtn"});
    EXPECT_FALSE(Spinner().isOnSpine);
    EXPECT_EQ(Save().playerCoin, kSpinCost - 1);

    for (const SpinPrize prize : EnumValues<SpinPrize>()) {
        // The generator is passed by value, so peeking at the next prize leaves the real one where
        // it was. The loop then discards numbers until the next real draw gives the wanted sector.
        // This holds only while the spin is the next thing to draw from that generator.
        const auto nextPrize = [](Random copy) { return DrawSpin(ShippedWheel(), copy).prize; };
        while (nextPrize(Rng()) != prize) Rng().Bits();
        // With money for two spins, a double tap that charged twice would show in the holdings.
        Save().SetPlayerCoin(kSpinCost * 2);
        SpinWith("coinBtn", kSpinCost);
        EXPECT_EQ(Spinner().curSpine.prize, prize);
    }
}

TEST_F(LuckySpin, ADayHasOneFreeSpinAndFourVideoSpinsWithAWaitAfterEach) {
    SpinWith("freeBtn", 0);
    EXPECT_FALSE(game.CanTap("freeBtn"));
    EXPECT_TRUE(Blinks());

    SpinWith("videoBtn", 0);
    EXPECT_EQ(Save().luckySpineVideoCount, 3);
    Tap({"videoBtn"});
    EXPECT_FALSE(Spinner().isOnSpine || Blinks());
    // The wait begins just under five minutes. Matching only the start of the label leaves room
    // for the seconds that pass during the spin and the taps.
    EXPECT_THAT(TextOf("videoBtn"), testing::StartsWith("04:5"));

    game.ClosePopups();
    game.Wait(kSecondsBetweenVideoSpins);
    EXPECT_TRUE(Blinks());
    // The count runs down from four, so setting it to 1 makes the next video spin the last of the
    // day without playing those between.
    Save().SetLuckySpineVideoCount(1);
    Tap({"luckySpineBtn"});
    EXPECT_EQ(TextOf("videoBtn"), "WATCH VIDEO ADS FREE SPIN");
    SpinWith("videoBtn", 0);
    EXPECT_FALSE(game.CanTap("videoBtn"));

    game.Relaunch(24);
    game.ClosePopups();
    Tap({"luckySpineBtn"});
    EXPECT_TRUE(game.CanTap("freeBtn") && game.CanTap("videoBtn") && Blinks());
}

TEST_F(LuckySpin, NoNetworkOrAnAbandonedVideoCostsNothing) {
    Videos& videos = ControlVideos();
    videos.isOnline = false;
    Tap({"videoBtn"});
    EXPECT_TRUE(Shows("No internet connection!"));

    videos.isOnline = true;
    Tap({"videoBtn"});
    videos.End(AdEvent::Closed);
    game.Wait(0.1f);
    EXPECT_FALSE(Spinner().isOnSpine);
    // A video closed early must use up neither the turn nor the permission to watch again.
    EXPECT_TRUE(Spinner().isCanWatch);
    EXPECT_EQ(Save().luckySpineVideoCount, 4);
}

TEST_F(LuckySpin, AVideoThatEndsInAnotherSpinsPausePaysEachOnce) {
    Videos& videos = ControlVideos();
    // The video is started first and stays unfinished while the free spin turns, so its reward
    // arrives in the middle of another spin.
    game.Tap("videoBtn");
    game.Tap("freeBtn");
    // The prize is settled as soon as the spin starts, so the holdings to expect can be worked out
    // long before it is paid.
    const Holdings afterFirst = With(Owned(), Spinner().curSpine.Tiles());
    // This lands just after the turning time has run out, in the pause before the first spin has
    // finished.
    game.Wait(ShippedWheel().timeInSpine + 0.1f);
    videos.End(AdEvent::RewardEarned);
    game.Wait(1);
    // By now the first prize is paid and the video's own spin is under way, with its prize still
    // to come.
    EXPECT_EQ(Owned(), afterFirst);

    AwaitRest();
    game.Wait(2);
    EXPECT_EQ(Owned(), With(afterFirst, Spinner().curSpine.Tiles()));
}

TEST_F(LuckySpin, ClosingOrQuittingInMidSpinStillPaysOnce) {
    game.Tap("freeBtn");
    Holdings expected = With(Owned(), Spinner().curSpine.Tiles());
    Tap({"closeBtn", "luckySpineBtn"});
    // Reopening the page in mid-spin must not offer a second spin while the first is unpaid.
    EXPECT_FALSE(game.CanTap("coinBtn") || game.CanTap("videoBtn"));
    Tap({"closeBtn"});
    AwaitRest();
    EXPECT_EQ(Owned(), expected);

    // This time the game is relaunched right after the spin starts, and the prize must be there
    // once it is up again.
    Tap({"luckySpineBtn", "videoBtn"});
    expected = With(expected, Spinner().curSpine.Tiles());
    game.Relaunch();
    EXPECT_EQ(Owned(), expected);
}

TEST_F(LuckySpin, AKillWhileTheWheelTurnsLosesNeitherThePriceNorThePrize) {
    Save().SetPlayerCoin(kSpinCost);
    for (const std::string_view button : {"coinBtn", "freeBtn"}) {
        Tap({button});
        // The price has already left Owned() at this point, so the expected holdings include both
        // the payment and the prize. What the spin owes must therefore survive a kill one second
        // later.
        const Holdings expected = With(Owned(), Spinner().curSpine.Tiles());
        game.Wait(1);
        game.KillAndRelaunch();
        EXPECT_EQ(Owned(), expected) << button;
        game.ClosePopups();
        Tap({"luckySpineBtn"});
    }
}

}  // namespace
}  // namespace ember

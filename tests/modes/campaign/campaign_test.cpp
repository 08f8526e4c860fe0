/*
 * Plays campaign fights, their victory panel and the stage map in a running game, and checks them
 * through events, visible texts and the save. Begin sets up a small level for tests about spawning
 * and endings, SkipToVictory decides the win at once for tests about the panel, and PassLevels
 * writes wins straight into the save for tests about the map. Event counts run on through a test,
 * so helpers and tests compare them with an earlier count when a fight has come before. Many waits
 * stand just before or after a moment the game must keep to, so changing one changes what is
 * tested.
 */
#include "modes/campaign/campaign.h"

#include "battle/enemy/boss.h"
#include "battle/field/back_ground_controller.h"
#include "battle/field/land.h"
#include "battle/field/land_view.h"
#include "battle/hero/hero_rules.h"
#include "core/events/event_bus.h"
#include "core/pools/effect_type.h"
#include "core/pools/templates.h"
#include "core/tables/tables.h"
#include "engine/platform/input.h"
#include "engine/render/atlas.h"
#include "modes/campaign/campaign_controller.h"
#include "modes/campaign/star_chests.h"
#include "support/game_test.h"

namespace ember {
namespace {

using enum EventID;

// Holds no state of its own: the helpers work on the singletons of the running game, so
// Controller(), First() and the like need a game that is up.
class Campaign : public GameTest {
protected:
    static CampaignController& Controller() { return *CampaignController::ins; }

    static int Alive(EnemyKind kind) {
        return std::ranges::count(EnemyManager::ins->GetAllEnemy(), kind,
                                  [](const auto& enemy) { return enemy->kind; });
    }

    // At least one enemy of this kind must be on the field, since the result of find is
    // dereferenced unchecked. The reference points at the enemy itself and not into the local
    // list, but it should not be kept past the enemy's death.
    static Enemy& First(EnemyKind kind) {
        const auto enemies = EnemyManager::ins->GetAllEnemy();
        return **std::ranges::find(enemies, kind, [](const auto& enemy) { return enemy->kind; });
    }

    static void Slay(Enemy& enemy) { enemy.NormalDamage(enemy.status.maxHealth); }

    /// A level of our own, with its first turn on the field and a hero who cannot fall.
    void Begin(int firstTurn, int regulars, int miniBosses = 0, int bosses = 0) {
        // Passing the same number twice leaves the size of the first turn no range to vary in.
        CampaignLevelData level{firstTurn, firstTurn, {{.Id = "E1", .count = regulars}}};
        if (miniBosses > 0) level.miniBosses = {{.Id = "MB1", .count = miniBosses}};
        if (bosses > 0) level.bosses = {{.Id = "B1", .count = bosses, .health = 1000}};
        // The order matters: the mode is prepared and the enemies are queued before the event
        // starts the level, and the hero is made tough once the fight has begun.
        Fight::ins->Prepare(GameMode::CampaignMode);
        Controller().QueueEnemies(level);
        PostEvent<OnLoadNewCampaign>(1);
        MakeTough(Hero());
        // A larger first turn gets more time to arrive: three enemies get 3.5 seconds.
        game.Wait(2 + 0.5f * firstTurn);
    }

    // The deaths are counted before the blow, so one posted during the blow itself is not missed.
    // Returning only after OnEnemyDie lets callers measure their waits from the death.
    void Kill(EnemyKind kind) {
        const int deaths = game.TimesPosted(OnEnemyDie);
        Slay(First(kind));
        ASSERT_TRUE(game.WaitFor([&] { return game.TimesPosted(OnEnemyDie) > deaths; }, 5));
    }

    /// Fells whatever comes until the result is announced.
    void Win(EventID result = OnWinCampaignMode) {
        const int wins = game.TimesPosted(result);
        // The condition does the killing: each time it is polled it strikes whoever is on the
        // field, because deaths bring on further enemies. A trial ends with another event, which
        // is why the result is a parameter.
        ASSERT_TRUE(game.WaitFor(
            [&] {
                for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy()) Slay(*enemy);
                return game.TimesPosted(result) > wins;
            },
            300));
        game.Wait(0.3f);
    }

    /// Opens the victory panel without the fight.
    void SkipToVictory(int level, HardMode mode = HardMode::Normal) {
        FightCampaign(game, level, mode);
        // Decide returns true only for the first outcome of a fight, so the panel's event is not
        // posted for a fight that was already settled.
        ASSERT_TRUE(Fight::ins->Decide(Outcome::Win));
        PostEvent<OnWinCampaignMode>();
        game.Wait(0.3f);
    }

    /// The panel has one set of buttons with the coin offer and one without.
    void TapEither(std::string_view plain, std::string_view withOffer) {
        game.Tap(game.CanTap(plain) ? plain : withOffer);
    }
    void TapHome() { TapEither("mainMenuBtn", "hasCoinMainMenuBtn"); }
    bool OffersNextLevel() { return game.CanTap("nextLevelBtn") || game.CanTap("hasCoinnextLevelBtn"); }

    static void PassLevels(int count) {
        // Indices start at 0, so PassLevels(2) wins levels 1 and 2. Starting from the highest
        // level passed leaves earlier results alone.
        for (int i = Save().maxCampaignLevelPass; i < count; ++i) {
            Save().UpdateLevel(HardMode::Normal, {i, kMaxStars, LevelState::Pass});
        }
    }
};

TEST_F(Campaign, EveryShippedLevelLoadsAndEverythingItNamesExists) {
    CheckCampaignData();
    for (int number = 1; HasCampaignLevel(number); ++number) {
        const CampaignLevelData level = LoadCampaignLevel(number);
        for (const auto& entries : {level.miniBosses, level.bosses}) {
            for (const EnemyInLevel& entry : entries) EXPECT_TRUE(Templates::Has(entry.Id)) << entry.Id;
        }
    }
    // One of everything that can be won is put in, so that the tiles cover each picture a reward
    // may need. An empty frame is allowed and means that there is none to look for.
    Rewards everything;
    everything.AddCoins(1);
    everything.AddGems(1);
    for (const OtherItemType type : EnumValues<OtherItemType>()) everything.AddOtherItem(type, 1);
    for (const InvenItem& item : ShippedTables().itemData.items) everything.AddGear(item.index);
    for (const DropItem& tile : everything.Tiles()) {
        EXPECT_TRUE(HasPicture(tile.icon) && (tile.frame.empty() || HasPicture(tile.frame))) << tile.icon;
    }
}

TEST_F(Campaign, KeepsOneEnemyOnTheFieldAndBringsMiniBossesFromHalfway) {
    Begin(/*firstTurn=*/3, /*regulars=*/6, /*miniBosses=*/2);
    EXPECT_EQ(Alive(EnemyKind::Normal), 3);
    // Eight enemies in all, three on the field. Two kills leave 2 and then 1; the third would
    // empty the field, so another regular arrives and the number stays at 1.
    for (const int left : {2, 1, 1}) {
        Kill(EnemyKind::Normal);
        game.Wait(2);
        EXPECT_EQ(Alive(EnemyKind::Normal), left);
    }
    EXPECT_TRUE(Shows("3 / 8"));
    EXPECT_EQ(Alive(EnemyKind::MiniBoss), 0);

    // This is the fourth death of eight, the halfway mark. The mini boss takes about 1.5 seconds
    // to come: it is absent after 1.4 and there after 1.6.
    Kill(EnemyKind::Normal);
    game.Wait(1.4f);
    EXPECT_EQ(Alive(EnemyKind::MiniBoss), 0);
    game.Wait(0.2f);
    ASSERT_EQ(Alive(EnemyKind::MiniBoss), 1);

    Enemy& wounded = First(EnemyKind::MiniBoss);
    // The blow takes 60% and leaves the mini boss alive at 40%, so the second one comes without a
    // death.
    wounded.TakenDamage(wounded.status.maxHealth * 0.6f, 1, EffectType::None);
    game.Wait(1.6f);
    EXPECT_EQ(Alive(EnemyKind::MiniBoss), 2) << "a wounded mini boss calls the next";
    Kill(EnemyKind::MiniBoss);
    game.Wait(1);
    // Five regulars had come and four had died, which left one. The death of the mini boss brings
    // the sixth.
    EXPECT_EQ(Alive(EnemyKind::Normal), 2) << "its death counts against the regular enemies too";
    Win();
}

TEST_F(Campaign, TheBossComesAtAQuarterAndSoBeforeTheMiniBoss) {
    Begin(/*firstTurn=*/4, /*regulars=*/6, /*miniBosses=*/1, /*bosses=*/1);
    // Of eight enemies a quarter is two deaths and half is four, so the boss comes with the second
    // kill and the mini boss with the fourth. A first turn of four keeps a regular on the field
    // for each Kill, and 1.6 seconds just covers the arrival.
    for (const auto& arrived : {std::pair{0, 0}, {1, 0}, {1, 0}, {1, 1}}) {
        Kill(EnemyKind::Normal);
        game.Wait(1.6f);
        EXPECT_EQ(std::pair(Alive(EnemyKind::Boss), Alive(EnemyKind::MiniBoss)), arrived);
    }
}

TEST_F(Campaign, AFallenBossTakesItsBarAwayWhileTheRestFightOn) {
    Begin(/*firstTurn=*/4, /*regulars=*/8, /*miniBosses=*/0, /*bosses=*/1);
    // Stops as soon as the boss is there. At most four of the eight regulars die, so others are
    // left to fight on after the boss.
    for (int kills = 0; kills < 4 && Alive(EnemyKind::Boss) == 0; ++kills) {
        Kill(EnemyKind::Normal);
        game.Wait(1.6f);
    }
    ASSERT_EQ(Alive(EnemyKind::Boss), 1);
    auto& boss = static_cast<Boss&>(First(EnemyKind::Boss));
    // Copied while the boss lives, because the text is still looked for after its death.
    const std::string name = boss.data.infor.bossName;
    EXPECT_TRUE(Shows(name));
    Kill(EnemyKind::Boss);
    game.Wait(0.3f);
    EXPECT_TRUE(Shows(name)) << "the bar is seen to drain first";
    game.Wait(1.5f);
    EXPECT_FALSE(Shows(name));
    EXPECT_GT(Alive(EnemyKind::Normal), 0);
    EXPECT_FALSE(Fight::ins->IsDecided());
}

TEST_F(Campaign, TheLastKillSlowsTimeForAMomentAndRefusesThePause) {
    // A level with one enemy makes the first kill the last. The checks fall 0.25, 0.55 and 0.9
    // seconds after the death: slowed at the first two, back to normal at the third.
    Begin(1, 1);
    Kill(EnemyKind::Normal);
    game.Wait(0.25f);
    EXPECT_FLOAT_EQ(TimeScale(), 0.2f);
    EXPECT_FALSE(game.CanTap("pauseBtn"));
    game.Wait(0.3f);
    EXPECT_FLOAT_EQ(TimeScale(), 0.2f);
    game.Wait(0.35f);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Campaign, TheFirstOutcomeIsFinalAndALossStopsTheSpawning) {
    // Begin makes the hero tough, so the blow is sized by kEndlessHealth and not by an ordinary
    // health bar.
    const auto fall = [] { Hero().TakenDamage(2 * kEndlessHealth, 1, EffectType::None); };
    Begin(1, 1);
    Kill(EnemyKind::Normal);
    fall();
    game.Wait(10);
    EXPECT_EQ(game.TimesPosted(OnWinCampaignMode), 1);
    EXPECT_EQ(game.TimesPosted(OnLoseCampaignMode), 0);
    TapHome();

    Begin(1, 2);
    // One of the two regulars is still to come. Once the loss is decided, killing the first must
    // not bring the second, so the count taken here has to stand.
    const int spawned = game.TimesPosted(OnEnemySpawn);
    Hero().Dead();
    ASSERT_TRUE(game.WaitFor([] { return Fight::ins->IsDecided(); }, 5));
    Kill(EnemyKind::Normal);
    game.Wait(10);
    EXPECT_EQ(game.TimesPosted(OnEnemySpawn), spawned);
    // Still the one win of the first half; the second fight adds none.
    EXPECT_EQ(game.TimesPosted(OnWinCampaignMode), 1);
    EXPECT_TRUE(Shows("DEFEAT"));
}

TEST_F(Campaign, AWinLeftDuringItsWaitNeverArrives) {
    Begin(1, 1);
    Kill(EnemyKind::Normal);
    // Leaves while time is still slowed and the win is decided but not yet announced. The menu
    // must cancel the waiting event and also bring the time scale back to 1.
    game.Wait(0.3f);
    PostEvent<OnShowMainMenu>();
    game.Wait(8);
    EXPECT_EQ(game.TimesPosted(OnWinCampaignMode), 0);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(Campaign, TheResultIsSavedAtOnceAndTheDropsOnceHoweverThePanelEnds) {
    SkipToVictory(1);
    EXPECT_EQ(Save().campaignLevels[0].starCount, kMaxStars);
    // The stars are in the save as soon as the panel opens, but the coins are not: they are booked
    // when the panel is left, by a button or by closing the game.
    EXPECT_EQ(Save().playerCoin, 0);
    game.Wait(2);
    const std::vector<std::string> shown = VisibleTexts();
    game.Relaunch();
    const float coins = Save().playerCoin;
    EXPECT_GT(coins, 0);
    // The amount may stand in more than one text, so one match or more will do.
    EXPECT_GE(std::ranges::count(shown, fmt::format("{}", coins)), 1);

    SkipToVictory(1, HardMode::Elite);
    TapHome();
    const float more = Save().playerCoin;
    EXPECT_GT(more, coins);
    // The coins were booked by the tap, so a relaunch must not book them again.
    game.Relaunch();
    EXPECT_EQ(Save().playerCoin, more);
    EXPECT_EQ(Save().maxCampaignLevelPass, 1);
    EXPECT_EQ(Save().maxEliteLevelPass, 1);
}

TEST_F(Campaign, WhatTheHeroGainedInAFightIsKeptWhenTheGameIsClosedOnItsPanelOrInIt) {
    for (const bool onPanel : {true, false}) {
        SCOPED_TRACE(onPanel ? "closed on the panel" : "closed in the fight");
        Begin(1, 3);
        Kill(EnemyKind::Normal);
        if (onPanel) Win();
        // A copy, since the relaunch replaces the hero it was read from. Without the kill before
        // it, comparing the save would prove little.
        const PlayerHeroInfor gained = PlayerManager::ins->CurShowHero();
        ASSERT_GT(gained.enemyKill, 0);
        game.Relaunch();
        const PlayerHeroInfor& kept = Save().Hero(gained.type);
        EXPECT_EQ(kept.enemyKill, gained.enemyKill);
        EXPECT_EQ(kept.curExp, gained.curExp);
        EXPECT_EQ(kept.level, gained.level);
    }
}

TEST_F(Campaign, AWinShortOfThreeStarsSaysWhatMoreWouldHaveNeeded) {
    constexpr struct {
        float healthLeft;
        int stars;
    } kWins[] = {{1, 3}, {0.5f, 2}, {0.3f, 2}, {0.1f, 1}, {0.02f, 1}};
    // Full health gives three stars, 0.5 and 0.3 give two, 0.1 and 0.02 give one. Advice is
    // expected exactly when a star is missing.
    for (const auto& win : kWins) {
        SCOPED_TRACE(fmt::format("{} of the health left", win.healthLeft));
        FightCampaign(game, 1);
        Hero().status.curHealth = Hero().status.maxHealth * win.healthLeft;
        ASSERT_TRUE(Fight::ins->Decide(Outcome::Win));
        PostEvent<OnWinCampaignMode>();
        game.Wait(0.3f);
        const std::vector<std::string> shown = VisibleTexts();
        const bool advises = std::ranges::any_of(
            shown, [](const std::string& text) { return text.find("health left for") != std::string::npos; });
        EXPECT_EQ(advises, win.stars < 3);
        if (win.stars < 3) {
            EXPECT_TRUE(Shows(StarAdvice(win.stars, false)));
        }
        TapHome();
    }

    // Both heroes of a team count, the one who waits too.
    EnterArena(HeroType::MasterYin, HeroType::Lena);
    // The swap makes the other hero current, so the second round wounds that one, and the second
    // swap brings the first back. Healing or sparing either would change the team's stars.
    for (int hero = 0; hero < 2; ++hero) {
        Hero().status.curHealth = 1;
        PlayerManager::ins->SwapHero();
        game.Wait(1);
    }
    ASSERT_TRUE(Fight::ins->Decide(Outcome::Win));
    PostEvent<OnWinCampaignMode>();
    game.Wait(0.3f);
    EXPECT_TRUE(Shows(StarAdvice(1, true)));
}

TEST_F(Campaign, AFingerOnARewardTileNamesItUntilItLifts) {
    SkipToVictory(1);
    game.Wait(3);
    ASSERT_TRUE(game.CanTap("feel"));
    EXPECT_FALSE(Shows("Coins"));
    game.Press("feel");
    game.Wait(0.1f);
    EXPECT_TRUE(Shows("Coins"));
    game.Release("feel");
    game.Wait(0.1f);
    EXPECT_FALSE(Shows("Coins"));
}

TEST_F(Campaign, TheVideoMultipliesTheCoinsOnceEvenBeforeTheirTileIsOut) {
    // The offer depends on a roll, so the level is won again until the panel shows one.
    do {
        SkipToVictory(1);
    } while (!game.CanTap("coinReward"));
    // Clears what the earlier rounds paid, so the coins counted below come from this win alone.
    Save().SetPlayerCoin(0);
    const int times = Shows("X2 COIN") ? 2 : Shows("X3 COIN") ? 3 : 4;
    game.Tap("coinReward");
    game.Wait(2);
    EXPECT_FALSE(game.CanTap("coinReward"));
    // The video pays the extra shares at once and the button home pays the plain one. With X3 on
    // 100 coins the save holds 200 now; 200 / 2 * 3 gives the 300 expected in the end.
    const float total = Save().playerCoin / (times - 1) * times;
    EXPECT_TRUE(Shows(fmt::format("{}", total)));
    TapHome();
    EXPECT_EQ(Save().playerCoin, total);
}

TEST_F(Campaign, NextPlaysTheFollowingLevelAndIsHiddenOnTheLast) {
    SkipToVictory(1);
    TapEither("nextLevelBtn", "hasCoinnextLevelBtn");
    game.Until(OnNextLevelCampaign, 5);
    EXPECT_EQ(Controller().curLevel, 2);
    Win();
    EXPECT_EQ(Save().maxCampaignLevelPass, 2);

    int last = 1;
    while (HasCampaignLevel(last + 1)) ++last;
    SkipToVictory(last);
    EXPECT_TRUE(Shows("VICTORY"));
    EXPECT_FALSE(OffersNextLevel());
}

TEST_F(Campaign, EachStageIsFoughtInTheLandItsMapNames) {
    const auto shown = [] { return BackGroundController::ins->land->Shown().name; };
    // With ten levels to a stage, level 10 still gives stage index 0, 11 gives 1, 35 gives 3 and
    // 130 gives 12. The pair 10 and 11 guards the border.
    for (const int level : {1, 10, 11, 35, 130}) {
        FightCampaign(game, level);
        EXPECT_EQ(shown(), LandOfStage((level - 1) / kLevelsPerStage).name) << "level " << level;
        PostEvent<OnShowMainMenu>();
    }
    SkipToVictory(10);
    TapEither("nextLevelBtn", "hasCoinnextLevelBtn");
    game.Until(OnNextLevelCampaign, 5);
    EXPECT_EQ(shown(), LandOfStage(1).name) << "the next level begins the next stage";
}

TEST_F(Campaign, TheRatePopupStandsAloneOverTheVictoryAndGivesItBackWhole) {
    SkipToVictory(1);
    ASSERT_TRUE(game.WaitFor([&] { return game.CanTap("showRateBtn"); }, 5));
    game.Tap("showRateBtn");
    game.Wait(0.5f);
    // The wings and the ribbon would stand out around the small window.
    EXPECT_TRUE(FindVisible("crest").empty());
    EXPECT_FALSE(Shows("VICTORY"));
    game.Tap("rateBtn");
    game.Wait(0.3f);
    const Object& popup = FindVisible("rateUsPanel").at(0)->object;
    // An empty list means that the toast raised by rateBtn covers none of the popup's words.
    EXPECT_EQ(WordsUnderTheToast(popup), std::vector<std::string>{});

    game.Tap("rateCloseBtn");
    game.Wait(0.5f);
    EXPECT_TRUE(Shows("VICTORY"));
    EXPECT_FALSE(FindVisible("crest").empty());
    EXPECT_TRUE(game.CanTap("showRateBtn"));
}

TEST_F(Campaign, ATrialIgnoresTheEliteTabAndSavesNothing) {
    const auto firstEnemyHealth = [&] {
        EXPECT_TRUE(game.WaitFor([] { return Alive(EnemyKind::Normal) > 0; }, 10));
        return First(EnemyKind::Normal).status.maxHealth;
    };
    const auto trial = [&](HardMode tab) {
        PostEvent<OnShowMainMenu>();
        Controller().hardMode = tab;
        // A fresh generator before each start makes both trials draw the same numbers, so a
        // difference in health could come only from the tab.
        Rng() = Random();
        Controller().PlayTrial(HeroType::MasterYin);
        return firstEnemyHealth();
    };
    // Taken by value before the trials, to be compared with the save after one of them has been
    // won.
    const SaveState before = Save();
    const float plainHealth = trial(HardMode::Normal);
    EXPECT_EQ(trial(HardMode::Elite), plainHealth);
    Win(OnWinTryGame);
    PostEvent<OnShowMainMenu>();
    EXPECT_EQ(game.TimesPosted(OnWinCampaignMode), 0);
    EXPECT_EQ(Save().playerHeroInfor, before.playerHeroInfor);
    EXPECT_EQ(Save().campaignLevels, before.campaignLevels);

    Rng() = Random();
    // The tab still stands on Elite from the second trial, which ignored it. A real level obeys
    // it, hence twice the health.
    Controller().PlayLevel(1);
    EXPECT_EQ(firstEnemyHealth(), 2 * plainHealth) << "the level after a trial goes by the campaign's own tab";
}

TEST_F(Campaign, ChestsOpenInOrderAndOnlyWithEnoughStars) {
    // Also used when nothing can be claimed; closing the popups at the end returns to the map in
    // both cases.
    const auto claim = [&] {
        game.Tap("rewardbtn");
        game.Wait(1);
        game.Tap("claimBtn");
        game.Wait(1.2f);
        game.ClosePopups();
    };
    PassLevels(kLevelsPerStage);
    game.Tap("campaignBtn");
    // Ten levels passed open the map on the second stage, where no star is won yet, so the claim
    // that follows must pay nothing.
    EXPECT_TRUE(Shows("STAGE 2") && Shows("0 / 15"));
    claim();
    EXPECT_EQ(Save().playerCoin, 0);

    game.Tap("prevBtn");
    float coins = 0;
    for (const int mark : kChestStars) {
        EXPECT_TRUE(Shows(fmt::format("30 / {}", mark)));
        claim();
        // The expected sum grows inside the check, which evaluates it once. All 30 stars are there
        // from the start, so the changing mark shows that the chests come one at a time.
        EXPECT_EQ(Save().playerCoin, coins += ShippedTables().normalStageRewards.Find(1, mark)->coinValue);
    }
    claim();
    game.Tap("eliteBtn");
    EXPECT_TRUE(Shows("STAGE 1") && Shows("0 / 15"));
    game.Relaunch();
    EXPECT_EQ(Save().playerCoin, coins);
    // With all chests taken, NextChest still returns one, marked as taken, and not null.
    EXPECT_TRUE(NextChest(Save(), HardMode::Normal, 0)->isTaken);
}

TEST_F(Campaign, AChestLeftFullBehindIsMarkedOnTheWayBack) {
    PassLevels(kLevelsPerStage);
    game.Tap("campaignBtn");
    ASSERT_TRUE(Shows("STAGE 2"));
    EXPECT_FALSE(FindVisible("earlierChestBadge").empty());
    game.Tap("prevBtn");
    EXPECT_TRUE(FindVisible("earlierChestBadge").empty()) << "nothing lies before the first stage";
    // Claims until the last full chest of the first stage is empty, so that the second stage has
    // nothing left to point back to.
    while (game.CanTap("rewardbtn") && NextChest(Save(), HardMode::Normal, 0)->CanClaim()) {
        game.Tap("rewardbtn");
        game.Wait(1);
        game.Tap("claimBtn");
        game.Wait(1.2f);
        game.ClosePopups();
    }
    game.Tap("nextBtn");
    EXPECT_TRUE(FindVisible("earlierChestBadge").empty());
}

TEST_F(Campaign, TheMapEndsAtItsLastStageWhichHasNoChest) {
    PassLevels(kLastLevel);
    game.Tap("campaignBtn");
    // The map already stands on its last stage, so this tap must lead nowhere.
    game.Tap("nextBtn");
    EXPECT_TRUE(Shows("STAGE 13"));
    EXPECT_FALSE(game.CanTap("rewardbtn"));
    for (int i = 0; i < 3; ++i) game.Tap("prevBtn");
    EXPECT_TRUE(game.CanTap("rewardbtn"));
}

TEST_F(Campaign, ALockedLevelNamesTheOneToWinFirst) {
    PassLevels(2);
    game.Tap("campaignBtn");
    // Levels 1 and 2 are won, so the message must name level 3, the first one open, and not the
    // one just before the level tapped.
    game.Tap("lvBtn", 6);
    game.Wait(0.5f);
    EXPECT_TRUE(Shows("Win Stage 1 - Level 3 first!"));
    EXPECT_EQ(game.TimesPosted(OnLoadNewCampaign), 0);
}

TEST_F(Campaign, OnceEveryLevelIsWonEnterPlaysTheLastAgain) {
    PassLevels(kLastLevel);
    game.Tap("campaignBtn");
    // No level is left to win, so Enter has no next one to start and must fall back to the last.
    World::Current().Use<Input>().PressKey(Key::Return);
    World::Current().Use<Input>().ReleaseKey(Key::Return);
    game.Until(OnLoadNewCampaign, 5);
    EXPECT_EQ(Controller().curLevel, kLastLevel);
}

}  // namespace
}  // namespace ember

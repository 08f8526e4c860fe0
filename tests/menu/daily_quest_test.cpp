/*
 * Plays the daily quests through the running menu: events or real play raise a quest's count, and
 * the button captions, the save and the holdings show the outcome. A quest is looked up by the
 * event it counts. FindDoAndClaim carries one quest from one short of its target to a paid claim,
 * with the last step supplied by the test. The remaining tests cover play that must not count and
 * a day that turns while the quest page is open.
 */
#include "core/events/event_bus.h"
#include "menu/daily/daily_rules.h"
#include "menu/daily_test.h"

namespace ember {
namespace {

using enum EventID;

class DailyQuests : public DailyTest {
protected:
    static size_t IndexOf(EventID counted) {
        return std::ranges::find(Save().playerQuest, counted, &Quest::idCall) - Save().playerQuest.begin();
    }
    static Quest QuestOf(EventID counted) { return Save().playerQuest.at(IndexOf(counted)); }
    // Needs the quest page open and its rows in the order of the save's list, because the index
    // found in the save picks the row.
    static ButtonVfx& ButtonOf(EventID counted) {
        return FindVisible("QuestItem").at(IndexOf(counted))->object.FindChild("claimBtn")->Get<ButtonVfx>();
    }
    // A claimed quest has its button switched off, which reads here as an empty caption.
    static std::string CaptionOf(EventID counted) {
        return ButtonOf(counted).object.IsActive() ? ButtonOf(counted).label->GetText() : "";
    }
    void TapButtonOf(EventID counted) { game.TapAt(ScreenCenter(ButtonOf(counted))); }

    static void Post(EventID event, int times) {
        for (int i = 0; i < times; ++i) PostEvent(event);
    }

    static void EquipSpell() {
        std::vector<PlayerSpellInfor> spells = Save().playerSpell;
        spells.front().state = SpellEquipState::Equip;
        Save().SetPlayerSpell(spells);
    }

    // Strikes whatever enemies stand at each poll for their full health, so those that appear
    // later fall too.
    void WinLevel(HardMode mode) {
        FightCampaign(game, 1, mode);
        const int wins = game.TimesPosted(OnWinCampaignMode);
        ASSERT_TRUE(game.WaitFor(
            [&] {
                for (const auto& enemy : EnemyManager::ins->GetAllEnemy()) enemy->NormalDamage(enemy->status.maxHealth);
                return game.TimesPosted(OnWinCampaignMode) > wins;
            },
            300));
    }

    /// With the quest one short of its target: FIND must lead to `page`, where `act` finishes it; then it is claimed.
    void FindDoAndClaim(EventID counted, DailyCounter counter, std::string_view page, const Action& act) {
        // The loop starts at 1: a target of 3 gets two events, a target of 1 gets none, and the
        // act supplies the last.
        const int target = QuestOf(counted).countToGet;
        for (int i = 1; i < target; ++i) CountQuestEvent(counted, counter, Save());
        Tap({"questbtn"});
        EXPECT_EQ(CaptionOf(counted), "FIND");
        TapButtonOf(counted);
        game.Wait(0.7f);
        ASSERT_EQ(FindVisible(page).size(), 1u);

        act();
        game.Wait(1);  // A result panel may be on its way.
        game.ClosePopups();
        PostEvent<OnShowMainMenu>();
        EXPECT_EQ(Save().DailyCount(counter), target);
        // One prize is waiting. Earlier calls in the same test claimed theirs, so the badge starts
        // from nothing again.
        EXPECT_EQ(TextOf("notiObj"), "1");
        CountQuestEvent(counted, counter, Save());
        EXPECT_EQ(QuestOf(counted).currentCount, target) << "a finished quest counts no further";

        Tap({"questbtn"});
        EXPECT_EQ(CaptionOf(counted), "CLAIM");
        // Worked out before the taps change the holdings. The second tap must not pay again, so
        // the prize is added once.
        const Holdings expected = With(Owned(), QuestRewards(QuestOf(counted)).Tiles());
        TapButtonOf(counted);
        TapButtonOf(counted);
        EXPECT_EQ(Owned(), expected);
        EXPECT_EQ(QuestOf(counted).state, QuestState::Claimed);
        Tap({"backBtn"});
        EXPECT_TRUE(FindVisible("notiObj").empty());
    }
};

TEST_F(DailyQuests, UpgradingForgingAndOpeningAChestCount) {
    Save().SetPlayerCoin(kRich);
    Save().SetPlayerItemInfor({});
    // The same three weapons serve two quests: one gains a level first, then all three go into the
    // forge.
    const std::array pieces{Give(InvenItemType::Weapon, 0), Give(InvenItemType::Weapon, 0),
                            Give(InvenItemType::Weapon, 0)};
    FindDoAndClaim(OnUpgradeItem, DailyCounter::UpgradeCount, "upgradeBtn", [&] { Tap({"InvenItem", "upgradeBtn"}); });
    FindDoAndClaim(OnForgeItem, DailyCounter::ForgeCount, "forgeBtn", [&] {
        for (const int piece : pieces) {
            TapPiece(piece);
            game.Wait(0.3f);
        }
        Tap({"forgeBtn"});
        game.Wait(2);
    });
    FindDoAndClaim(OnOpenFreeChest, DailyCounter::OpenChestCount, "storeUI", [&] {
        TapWhere("buyBtn", [](Object& button) { return button.Get<ButtonVfx>().label->GetText() == "FREE"; });
    });
}

TEST_F(DailyQuests, CastingWinningAndFallingToABossCount) {
    EquipSpell();
    FindDoAndClaim(OnUsingSpell, DailyCounter::UsingSpellCount, "spellUI", [&] {
        EnterArena();
        Tap({"Spell"});
    });
    FindDoAndClaim(OnWinCampaignMode, DailyCounter::WinCampaignCount, "campaignModeUI",
                   [&] { WinLevel(HardMode::Normal); });

    for (int level = Save().maxCampaignLevelPass; level < UIController::kBossModeGate; ++level)
        Save().UpdateLevel(HardMode::Normal, {level, kMaxStars, LevelState::Pass});
    FindDoAndClaim(OnLoseBoss, DailyCounter::LoseBossCount, "bossModeUI", [&] {
        FightBoss(game, true);
        Hero().status.curHealth = 1;
        game.Until(OnLoseBossMode, 120);
    });
}

// WinLevel waits for the very event the win quest counts, so it is the mode that must keep the win
// out. Comparing whole lists also catches a change to some other quest.
TEST_F(DailyQuests, AnEliteWinAndATrialsSpellCountForNothing) {
    const std::vector<Quest> before = Save().playerQuest;
    WinLevel(HardMode::Elite);
    FightTrial(game, HeroType::Lena);
    PostEvent<OnUsingSpell>();
    EXPECT_EQ(Save().playerQuest, before);
    EXPECT_EQ(Save().DailyCount(DailyCounter::WinCampaignCount), 0);
}

TEST_F(DailyQuests, ANewDayInMidPlayBringsBackTheButtonsAndALateClaimSparesTodaysQuest) {
    for (const EventID counted : {OnUpgradeItem, OnForgeItem}) Post(counted, QuestOf(counted).countToGet);
    Tap({"questbtn"});
    TapButtonOf(OnUpgradeItem);
    EXPECT_EQ(CaptionOf(OnUpgradeItem), "");

    const Holdings expected = With(Owned(), QuestRewards(QuestOf(OnForgeItem)).Tiles());
    game.PassHours(24);
    // The page was opened yesterday. The tap pays the old forge quest, yet the list must equal the
    // table's fresh one, so today's quest stays unclaimed.
    TapButtonOf(OnForgeItem);
    EXPECT_EQ(Owned(), expected) << "yesterday's prize was earned";
    EXPECT_EQ(Save().playerQuest, tables.questData.quests);
    EXPECT_EQ(CaptionOf(OnUpgradeItem), "FIND");
    EXPECT_EQ(CaptionOf(OnForgeItem), "FIND");

    // The action that notices a new day is that day's first.
    Post(OnUsingSpell, 2);
    game.PassHours(24);
    // Two casts yesterday and one today must read 1: a reading of 3 would mean no reset, 0 a reset
    // after the count.
    Post(OnUsingSpell, 1);
    EXPECT_EQ(QuestOf(OnUsingSpell).currentCount, 1);
    EXPECT_EQ(Save().DailyCount(DailyCounter::UsingSpellCount), 1);
}

}  // namespace
}  // namespace ember

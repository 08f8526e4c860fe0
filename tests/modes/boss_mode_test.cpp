/*
 * Plays the boss mode through its buttons and events, then reads the save, the texts on screen or
 * the boss on the field. SetUp stores one known slot before each fixture test, and the expected
 * levels, health and pay are worked out from that slot and the shipped ladder. A test that fights
 * calls FightBoss, then AwaitEntrance, and only then strikes. Where a result must outlast the
 * session, the game is relaunched before the save is checked. The gear odds are tested apart, as a
 * plain function on a made-up ladder.
 */
#include "battle/enemy/boss.h"
#include "core/events/event_bus.h"
#include "core/pools/effect_type.h"
#include "core/tables/tables.h"
#include "menu/shell/ui_controller.h"
#include "modes/boss/boss_ladder.h"
#include "support/game_test.h"

namespace ember {
namespace {

class BossMode : public GameTest {
protected:
    // The false stands for the right side, so changes are looked for in Save().rightBoss while
    // leftBoss can serve as the control.
    void SetUp() override { SaveSlot(false, slot); }

    static Enemy& TheBoss() { return *EnemyManager::ins->enemies.at(0); }
    static void Fell(Entity& fighter) { fighter.TakenDamage(fighter.status.maxHealth * 10, 1, EffectType::None); }

    // Wins the levels with index 0 to kBossModeGate - 1 first, then clears the popups so that the
    // tap lands on bossBtn.
    void OpenPage() {
        for (int level = 0; level < UIController::kBossModeGate; ++level) {
            Save().UpdateLevel(HardMode::Normal, {level, 3, LevelState::Pass});
        }
        game.ClosePopups();
        game.Tap("bossBtn");
        game.Wait(1);
    }

    // The boss is immortal while it enters, so tests strike only after this returns. The condition
    // reads enemies.at(0), which needs a boss already in the list, hence the step before the wait.
    void AwaitEntrance() {
        game.Step();
        ASSERT_TRUE(game.WaitFor([] { return !TheBoss().status.isImmortal; }, 5));
    }

    void AwaitButton(std::string_view name) {
        ASSERT_TRUE(game.WaitFor([&] { return game.CanTap(name); }, 10)) << name;
        game.Wait(0.5f);
    }

    const BaseBossModeData& ladder = ShippedTables().baseBossModeData;
    const BossModeInfor slot{"B2", 5, 0.5f, 700, 9, 3, 0, 2};
};

TEST_F(BossMode, ACardShowsItsSlotRerollsItAndStartsItsFight) {
    OpenPage();
    for (const char* text : {"Lv. 5", "50%", "x700"}) EXPECT_TRUE(Shows(text)) << text;

    game.Tap("roleBtn", 2);
    game.Wait(0.5f);
    BossModeInfor rerolled = slot;
    // The new boss is not known beforehand, so its id is copied from the save. Comparing the whole
    // slot then proves that a reroll changes nothing but the id and the health, which returns to
    // full.
    rerolled.bossID = Save().rightBoss.bossID;
    rerolled.healthPercent = 1;
    EXPECT_NE(rerolled.bossID, slot.bossID);
    EXPECT_EQ(Save().rightBoss, rerolled);
    EXPECT_FALSE(Shows("50%"));

    game.Tap("backBtn");
    AwaitButton("bossBtn");
    RunScript(game, "tap bossBtn\nwait 1\ntap fightBtn 2\nuntil OnLoadNewBossMode 5");
    EXPECT_EQ(TheBoss().id, rerolled.bossID);
    // Level 1 has the bare base values, so level 5 adds four steps. Current health matches the
    // full amount because the reroll set the slot back to 100%.
    EXPECT_EQ(TheBoss().status.curHealth, ladder.baseHP + 4 * ladder.plusHP);
    EXPECT_EQ(TheBoss().status.damage.Base(), ladder.baseDamage + 4 * ladder.plusDamage);
}

// A card shrinks a long description to fit, so each boss's own words must still read at the smallest letters allowed.
TEST_F(BossMode, EveryBossCardReadsWhole) {
    constexpr float kSmallestLetters = 18;
    bool isOpen = false;
    for (const BossInitInfor& row : ShippedTables().bossData.data) {
        // Both sides get the same boss, so its description must turn up exactly twice. The slots
        // are written before the page is opened again, so that the cards show this row.
        SaveSlot(true, {row.bossID, 1, 1});
        SaveSlot(false, {row.bossID, 1, 1});
        // exchange returns the old value: the first row goes through OpenPage, which also wins the
        // gate levels, and later rows only go back and tap again.
        if (std::exchange(isOpen, true)) {
            game.Tap("backBtn");
            AwaitButton("bossBtn");
            game.Tap("bossBtn");
            game.Wait(1);
        } else {
            OpenPage();
        }
        int shown = 0;
        for (const Widget* widget : VisibleWidgets()) {
            const auto* text = dynamic_cast<const Text*>(widget);
            if (!text || text->GetText() != row.bossData.infor.inforDescription) continue;
            ++shown;
            EXPECT_GE(text->FontSize(), kSmallestLetters) << row.bossID;
        }
        EXPECT_EQ(shown, 2) << row.bossID;
    }
}

TEST_F(BossMode, ALostFightKeepsItsDamageForTheRetryAndOverARelaunch) {
    const BossModeInfor left = Save().leftBoss;
    FightBoss(game, false);
    AwaitEntrance();
    // The slot starts at 0.5, and a fifth of the full health brings it to the 0.3 expected after
    // the retry.
    TheBoss().NormalDamage(TheBoss().status.maxHealth * 0.2f);
    Fell(Hero());
    game.Until(EventID::OnDisableOnLose, 5);
    TheBoss().NormalDamage(TheBoss().status.maxHealth);  // Too late to count.
    AwaitButton("fightAgainBtn");
    game.Tap("fightAgainBtn");
    game.Wait(1);
    // A single enemy means that the old boss has left the list, so TheBoss() is the one of the
    // retry.
    ASSERT_EQ(EnemyManager::ins->enemies.size(), 1);
    EXPECT_NEAR(TheBoss().GetCurPercentHealth(), 0.3f, 1e-4f);
    EXPECT_EQ(ResultsAnnounced(game, Outcome::Win), 0);

    game.Relaunch();
    EXPECT_NEAR(Save().rightBoss.healthPercent, 0.3f, 1e-4f);
    EXPECT_EQ(Save().rightBoss.bossLevel, slot.bossLevel);
    EXPECT_EQ(Save().leftBoss, left);
}

TEST_F(BossMode, ThePauseNamesTheBossAndItsLevel) {
    FightBoss(game, false);
    AwaitEntrance();
    game.Tap("pauseBtn");
    game.Wait(0.5f);
    const std::string& name = ShippedTables().bossData.Find(slot.bossID)->bossData.infor.bossName;
    EXPECT_TRUE(Shows(fmt::format("Boss: {} - Level: {}", name, slot.bossLevel)));
}

TEST_F(BossMode, AWinClimbsTheLadderAndPaysThoughTheHeroFallsAndThePlayerQuits) {
    FightBoss(game, false);
    const int gems = Save().playerGem;
    const size_t gear = Save().playerItemInfors.size();
    AwaitEntrance();
    Fell(TheBoss());
    // The hero falls when the win is already decided. The five seconds after the panel give a
    // second result time to show up, if there were one.
    Fell(Hero());
    AwaitButton("mainMenuBtn");
    game.Wait(5);
    EXPECT_EQ(ResultsAnnounced(game, Outcome::Loss), 0);

    game.Relaunch();
    const BossModeInfor& next = Save().rightBoss;
    EXPECT_NE(next.bossID, slot.bossID);
    EXPECT_EQ(next.bossLevel, slot.bossLevel + 1);
    EXPECT_EQ(next.healthPercent, 1);
    // Beating level 5 yields a level 6 slot, whose coins carry five steps of plusCoin. The lower
    // bound can be rolled, the upper one cannot.
    EXPECT_GE(next.coinDrop, ladder.minBaseCoin + slot.bossLevel * ladder.plusCoin);
    EXPECT_LT(next.coinDrop, ladder.maxBaseCoin + slot.bossLevel * ladder.plusCoin);
    EXPECT_EQ(Save().playerGem, gems + slot.gemDrop);
    EXPECT_EQ(Save().playerItemInfors.size(), gear + slot.itemDrop);
}

// Level n reads row n - 1: level 10 gets row 9 with its ten entries, and level 11 stays on that
// row. From level 12 on, nine equal chances take the place of the rows.
TEST(BossLadder, EachLevelUpToTenHasItsGearRowLevelElevenTheTenthAndLaterOnesEvenOdds) {
    BaseBossModeData ladder;
    // Row k offers k + 1 stars, so that the number tells the row. Rows past the tenth are never read.
    for (int row = 0; row < BossModeLevelDropItem::kLevels + 2; ++row)
        ladder.itemDrops.push_back({std::vector(row + 1, ProbalityBossModeItem{})});
    for (const auto& [level, stars] : {std::pair{1, 1}, {2, 2}, {10, 10}, {11, 10}, {12, 9}, {40, 9}}) {
        const BossModeLevelDropItem odds = GearOdds(level, ladder);
        EXPECT_EQ(std::ssize(odds.items), stars) << level;
        if (level >= 12) {
            // Row 8 has nine entries too, so the count alone would not tell the even odds from
            // that row.
            EXPECT_FLOAT_EQ(odds.items[0].probality, 1.f / 9);
        }
    }
}

TEST_F(BossMode, AWinCountsThoughThePlayerQuitsBeforeItsPanel) {
    FightBoss(game, false);
    const auto gems = Save().playerGem;
    AwaitEntrance();
    Fell(TheBoss());
    // Relaunching right after the blow, with no wait for the panel, shows that level and gems are
    // saved with the win itself.
    game.Relaunch();
    EXPECT_EQ(Save().rightBoss.bossLevel, slot.bossLevel + 1);
    EXPECT_EQ(Save().playerGem, gems + slot.gemDrop);
}

}  // namespace
}  // namespace ember

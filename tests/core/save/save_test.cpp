/*
 * Takes a save through kills, damage and failed writes and checks what the next launch makes of
 * it. The tests alter files in the temporary folder or jam them against writing, then call Launch,
 * which drops the running game without a quit and reads everything from disk again. A damaged file
 * comes back from its copy in the backup folder; without a copy its contents are lost or rebuilt,
 * and the other files are brought into agreement. Toasts show whether the player was told, and the
 * fixture checks the invariants after each launch.
 */
#include "core/save/new_save.h"
#include "core/save/save_files.h"
#include "core/save/save_fixture.h"
#include "core/save/save_keys.h"
#include "engine/base/json.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

CampaignLevelInfor Won(int index, int stars) { return {index, stars, LevelState::Pass}; }

/// A player with something to lose in every file.
class PlayedSaveTest : public SaveTest {
protected:
    PlayedSaveTest() {
        // The launch after the very first one begins a day and resets the quests. Getting that
        // over with here keeps later launches from wiping the quest progress set below.
        Relaunch();
        for (const HardMode mode : EnumValues<HardMode>()) {
            for (int level = 0; level < 3; ++level) save->UpdateLevel(mode, Won(level, 2));
            auto claims = save->ClaimStates(mode);
            claims[0].rewardState[0].state = RewardState::Claim;
            save->SetClaimStates(mode, claims);
        }
        save->AddNewInvenItem(tables.itemData.items[3]);
        save->AddNewInvenItemHasLevl(tables.itemData.items[20], 4);
        std::vector<PlayerItemInfor> gear = save->playerItemInfors;
        PlayerItemInfor& sword = gear[0];
        sword.isEquipment = true;
        save->SetPlayerItemInfor(gear);
        PlayerHeroInfor hero = save->Hero(HeroType::MasterYin);
        hero.level = 7;
        // Wearing a piece is recorded twice, as a flag on the gear and as its number on the hero.
        // Both must be set, or the next load would find them at odds.
        hero.p_WeaponIndex = sword.p_index;
        save->ChangeHeroInfor(hero);

        auto spells = save->playerSpell;
        spells[2].state = SpellEquipState::Equip;
        save->SetPlayerSpell(spells);
        auto quests = save->P_Quest();
        quests[0].currentCount = 2;
        save->SetP_Quest(quests);
        save->UpdateOtherItemValue(OtherItemType::Exp, 9);
        save->SetPlayerLeftBoss({.bossID = "B2", .bossLevel = 3, .healthPercent = 0.4f});
        save->SetPlayerRightBoss({.bossID = "B1", .bossLevel = 5});
        save->SetPlayerCoin(1234);
        save->SetSoundValue(0.25f);
        save->SetIsIphoneX(true);
        played = *save;
    }

    // Compares through the member pointer each save file carries, so a file added to that list is
    // covered at once. Preferences are not in the list, which is why tests check the coins
    // separately.
    void ExpectFilesAsPlayed() {
        ForEachSaveFile(
            [&](const auto& file) { EXPECT_TRUE((*save).*file.member == played.*file.member) << file.name; });
    }

    // Leaves JSON that breaks off in the middle and no copy to restore it from.
    void Destroy(const std::string& name) {
        temp.Write(name, "{\"Ite");
        temp.Remove("backup/" + name);
    }

    SaveState played;
};

TEST_F(SaveTest, AFirstLaunchWritesTheAgreedFilesAndKeys) {
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_THAT(
        *temp.Read("Player Hero"),
        StartsWith(R"({"Items":[{"type":7,"heroName":"Master Yin","isUnlock":true,"level":1,"curExp":0,)"
                   R"("evolveLevel":0,"p_WeaponIndex":-1,"p_ArmroIndex":-1,"p_RingIndex":-1,"shardCount":0,)"
                   R"("enemyKill":0,"thongThaoLevel":0,"state":0},{"type":0,"heroName":"Ashen","isUnlock":false)"));
    EXPECT_EQ(temp.Read("Player Item"), R"({"Items":[]})");
    EXPECT_EQ(temp.Read("Campaign Level State path"), R"({"Items":[{"index":0,"starCount":0,"state":1}]})");
    EXPECT_THAT(*temp.Read("Right Boss Path"), StartsWith(R"({"bossID":"B2","bossLevel":1,"healthPercent":1,)"));

    const Json prefs = Json::Parse(*temp.Read("preferences.json"), "preferences");
    EXPECT_EQ(prefs.Size(), 26u) << "all but the quit time and the gear counter";
    EXPECT_EQ(prefs.Get<std::string>("Last Time Play Game"), "None") << "the next launch begins a day";
    EXPECT_EQ(prefs.Get<int>("IsIphoneX"), 1);
    EXPECT_EQ(prefs.Get<int>("IsCurrentDaygGetGift"), 0);
}

TEST_F(SaveTest, LevelResultsAdvanceOrImproveButNeverWorsen) {
    // The second result is worse than the first and is dropped, the fourth improves on the third,
    // and level 9 is ignored because it is not unlocked yet. That leaves two passed levels and an
    // unlocked third.
    for (const auto& result : {Won(0, 2), Won(0, 1), Won(1, 1), Won(1, 3), Won(9, 3)}) {
        save->UpdateLevel(HardMode::Normal, result);
    }
    Launch();
    EXPECT_EQ(save->campaignLevels, (std::vector{Won(0, 2), Won(1, 3), {2, 0, LevelState::Unlock}}));
    EXPECT_EQ(save->maxCampaignLevelPass, 2);
    EXPECT_EQ(save->maxEliteLevelPass, 0);
}

TEST_F(SaveTest, GearNumbersAreNeverReused) {
    save->AddNewInvenItem(tables.itemData.items[0]);
    save->RemoveListItem({save->playerItemInfors[0]});
    Launch();
    save->AddNewInvenItem(tables.itemData.items[0]);
    // The argument serves to name the piece by its p_index. Its count of 40 is not taken over: the
    // stored piece ends at 1. That p_index is 1 and not 0 although the first piece was removed
    // before the relaunch.
    save->UpgradeItem({.levelUpCount = 40, .p_index = 1});
    Launch();
    EXPECT_EQ(save->playerItemInfors, (std::vector{PlayerItemInfor{.Id = "W1", .levelUpCount = 1, .p_index = 1}}));
}

TEST_F(SaveTest, AFirstLaunchCutShortIsFinishedQuietly) {
    Kill();
    for (const char* name : {"backup", "Spell Path", "Left Boss path"}) temp.Remove(name);
    // It writes every key in one go, and the marker only after the files.
    std::string prefs = *temp.Read("preferences.json");
    const std::string marker = fmt::format(",\n  \"{}\": 1", key::kFirstGame);
    // The comma and line break before the marker go with it, so the rest still parses as JSON.
    temp.Write("preferences.json", prefs.erase(prefs.find(marker), marker.size()));
    Launch();
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_TRUE(temp.Read("Spell Path"));
    EXPECT_TRUE(save->Prefs().Has(key::kFirstGame));
}

TEST_F(PlayedSaveTest, SurvivesAKill) {
    // There is no quit before this launch, so whatever the constructor set must have reached the
    // disk when it was set.
    Launch();
    ExpectFilesAsPlayed();
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_EQ(save->playerCoin, 1234);
    EXPECT_EQ(save->soundValue, 0.25f);
    EXPECT_TRUE(save->isIphoneX);
}

TEST_F(PlayedSaveTest, AnyDamagedFileIsKeptAsideAndRestoredFromItsCopy) {
    std::vector<std::string> names{Preferences::kFileName};
    ForEachSaveFile([&](const auto& file) { names.push_back(file.name); });
    for (const std::string& name : names) {
        const std::string good = *temp.Read(name);
        // Three kinds of damage: nothing at all, text cut in half, and JSON that parses but has
        // the wrong shape.
        for (const std::string& damage : {std::string(), good.substr(0, good.size() / 2), std::string("[1]")}) {
            SCOPED_TRACE(name + " holding " + damage);
            temp.Write(name, damage);
            Launch();
            ExpectFilesAsPlayed();
            EXPECT_EQ(save->playerCoin, 1234);
            EXPECT_EQ(temp.Read(name + ".damaged"), damage);
            EXPECT_THAT(toasts, SizeIs(1));
            // Removed so that the next round's check finds the piece of damage it wrote itself.
            temp.Remove(name + ".damaged");
        }
    }
    // Restoring must also have put the good text back in the file, or this launch would complain
    // again.
    Launch();
    EXPECT_THAT(toasts, IsEmpty());
}

TEST_F(PlayedSaveTest, ValuesOutOfRangeCountAsDamage) {
    // Each change leaves valid JSON, so it takes a check of types and limits to notice it.
    // Changing type 0 to 7, for instance, makes a second hero of Master Yin's type.
    const struct {
        std::string file, from, to;
    } cases[] = {
        {"Player Hero", "\"level\":7", "\"level\":7000"},
        {"Player Hero", "\"level\":7", "\"level\":\"7\""},
        {"Player Hero", "\"evolveLevel\":0", "\"evolveLevel\":6"},
        {"Player Hero", "\"type\":0", "\"type\":7"},
        {"Player Item", "\"index\":3", "\"index\":48"},
        {"Other Item Path", "\"count\":9", "\"count\":-9"},
        {"Campaign Level State path", "\"starCount\":2", "\"starCount\":4"},
        {"Left Boss path", "B2", "B99"},
        {"Left Boss path", "\"bossLevel\":3", "\"bossLevel\":3000000"},
        {"Left Boss path", "\"itemDrop\":0", "\"itemDrop\":100"},
        {"Player Daily Quest 111111", "\"moveCall\":16", "\"moveCall\":1"},
        {"preferences.json", "1234", "-1"},
        {"preferences.json", "0.25", "\"loud\""},
    };
    for (const auto& [file, from, to] : cases) {
        // The launch before has restored the file, so each case starts from the played text. A
        // pattern that is not there makes replace throw, so no case can pass without its damage.
        std::string text = *temp.Read(file);
        temp.Write(file, text.replace(text.find(from), from.size(), to));
        Launch();
        EXPECT_THAT(toasts, SizeIs(1)) << to;
        ExpectFilesAsPlayed();
    }
}

TEST_F(PlayedSaveTest, AFileLostForGoodCostsOnlyItselfAndTheRestIsMadeToAgree) {
    Destroy(kGearFile.name);
    Launch();
    EXPECT_THAT(toasts, SizeIs(1));
    EXPECT_EQ(save->Hero(HeroType::MasterYin).level, 7);
    // The hero's file was intact, but the piece it named went with the gear list, so the slot has
    // to be emptied.
    EXPECT_EQ(save->Hero(HeroType::MasterYin).p_WeaponIndex, kEmptySlot);
    EXPECT_EQ(save->playerCoin, 1234);
}

TEST_F(PlayedSaveTest, LevelListsLostForGoodAreRebuiltFromTheirCounts) {
    Destroy(kNormalLevelFile.name);
    Destroy(kEliteLevelFile.name);
    Launch();
    EXPECT_THAT(toasts, SizeIs(1));
    // Two stars each, the fewest for the first stage's claimed chest of 15.
    EXPECT_EQ(save->campaignLevels, played.campaignLevels);
    EXPECT_EQ(save->eliteLevelInfors, played.eliteLevelInfors);
    EXPECT_EQ(save->Prefs().GetInt(key::kCampaignPass), 3);

    std::vector<StageClaimInfor> claims = save->normalClaimStates;
    // Claiming this chest asks for full stars in the second stage, so level 10 is rebuilt with 3.
    // The third stage has no claim, and level 20 gets the 1 star a pass needs at least.
    claims[1].rewardState[2].state = RewardState::Claim;
    // The count asked for goes past the last level. The list still ends at kLastLevel, whose entry
    // keeps its default stars and state.
    const std::vector<CampaignLevelInfor> levels = PassedLevels(kLastLevel + 5, claims);
    ASSERT_THAT(levels, SizeIs(kLastLevel + 1));
    EXPECT_EQ(levels[0].starCount, 2);
    EXPECT_EQ(levels[10].starCount, 3);
    EXPECT_EQ(levels[20].starCount, 1);
    EXPECT_EQ(levels.back(), (CampaignLevelInfor{.index = kLastLevel}));
}

TEST_F(PlayedSaveTest, AFileThatHasLostPartsIsDamagedAndNeverReplacesItsCopy) {
    // If the part is not in the text, erase throws, so a case cannot run on undamaged text by
    // mistake.
    const auto without = [](std::string text, const std::string& part) {
        return text.erase(text.find(part), part.size());
    };
    const std::string heroes = *temp.Read(kHeroFile.name), prefs = *temp.Read(Preferences::kFileName);
    // Where one hero's object begins. The case below cuts from here through its closing brace and
    // the comma after it, hence the + 2, and leaves valid JSON with one hero fewer.
    const std::size_t lena = heroes.find(fmt::format("{{\"type\":{},", static_cast<int>(HeroType::Lena)));
    const struct {
        std::string file, damaged;
    } cases[] = {
        {Preferences::kFileName, "{}"},
        {Preferences::kFileName,
         without(without(prefs, ",\n  \"Player Coin Path\": 1234"), ",\n  \"Player Gem Path\": 0")},
        {kHeroFile.name, heroes.substr(0, lena) + heroes.substr(heroes.find('}', lena) + 2)},
        {kGearFile.name, without(*temp.Read(kGearFile.name), "\"levelUpCount\":4,")},
        {kOtherItemFile.name, without(*temp.Read(kOtherItemFile.name), "{\"index\":0,\"count\":9,\"type\":0},")},
        {kQuestFile.name, R"({"Items":[]})"},
        {kSpellFile.name, without(*temp.Read(kSpellFile.name), ",\"state\":2")},
        {kLeftBossFile.name, without(*temp.Read(kLeftBossFile.name), "\"healthPercent\":0.4,")},
    };
    for (const auto& [file, damaged] : cases) {
        SCOPED_TRACE(file + " holding " + damaged);
        // Read before the launch, so the comparison afterwards shows that the shortened file never
        // overwrote the good copy.
        const std::optional<std::string> copy = temp.Read("backup/" + file);
        temp.Write(file, damaged);
        Launch();
        EXPECT_THAT(toasts, SizeIs(1));
        EXPECT_EQ(temp.Read(file + ".damaged"), damaged);
        EXPECT_EQ(temp.Read("backup/" + file), copy);
        ExpectFilesAsPlayed();
        EXPECT_EQ(save->playerCoin, 1234);
        temp.Remove(file + ".damaged");
    }

    // What a player can reach is sound however little it holds.
    save->RemoveListItem(save->playerItemInfors);
    Launch();
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_THAT(save->playerItemInfors, IsEmpty());
}

TEST_F(PlayedSaveTest, AnOwedPrizeIsPaidAtTheNextLaunchAndItsPiecesOnlyOnce) {
    const OwedPrize prize{
        .coins = 500, .gems = 2, .otherItems = {{.count = 3, .type = OtherItemType::Exp}}, .gear = {3, 19}};
    save->Owe(prize);
    Launch();
    EXPECT_EQ(save->playerCoin, 1234 + 500);
    EXPECT_EQ(save->GetCountOtherItem(OtherItemType::Exp), 9 + 3);
    EXPECT_THAT(save->playerItemInfors, SizeIs(4));

    // Killed once the pieces are stored but before the debt is cleared.
    save->Owe(prize);
    // The debt is already on disk when the preferences are jammed. PayOwed can then store the
    // pieces in their own file but cannot record that the debt is paid.
    temp.Jam(Preferences::kFileName);
    save->PayOwed();
    Kill();
    temp.Unjam(Preferences::kFileName);
    Launch();
    // Two prizes of 500, not three. Coins and debt share the preferences file, so the failed write
    // lost both changes together and the next launch pays the coins afresh.
    EXPECT_EQ(save->playerCoin, 1234 + 1000);
    EXPECT_EQ(save->playerGem, 4);
    // Two pieces at the start and two for each prize. Paying the second prize's pieces twice would
    // give 8.
    EXPECT_THAT(save->playerItemInfors, SizeIs(6));
    EXPECT_TRUE(save->Prefs().GetString(key::kOwedPrize).empty());
}

TEST_F(PlayedSaveTest, LostHeroesLeaveTheirGearUnworn) {
    Destroy(kHeroFile.name);
    Launch();
    ASSERT_THAT(save->playerItemInfors, SizeIs(2));
    // No hero is left who wears it, so the flag is cleared while both pieces stay.
    EXPECT_FALSE(save->playerItemInfors[0].isEquipment);
}

TEST_F(PlayedSaveTest, LostPreferencesAreNotAFirstLaunch) {
    temp.Remove("preferences.json");
    // With the copies gone too, the first-launch marker cannot be recovered. The other files have
    // to show that this player is not new.
    temp.Remove("backup");
    Launch();
    EXPECT_THAT(toasts, SizeIs(1));
    EXPECT_EQ(save->playerHeroInfor, played.playerHeroInfor);
    // Both numbers are worked out again from the lists: three passed levels give 3, and pieces
    // numbered 0 and 1 make 2 the next free number.
    EXPECT_EQ(save->maxCampaignLevelPass, 3);
    EXPECT_EQ(save->maxItemIndex, 2);
}

TEST_F(PlayedSaveTest, OneBadPreferenceWithNoCopyCostsOnlyItself) {
    save->Prefs().SetFloat(key::kSoundValue, 7);
    Launch();
    // The out-of-range 7 falls back to 1 alone, and the other preferences keep their values.
    EXPECT_EQ(save->soundValue, 1);
    EXPECT_EQ(save->playerCoin, 1234);
}

TEST_F(PlayedSaveTest, RolesAndMissingHeroesAreMendedOnLoad) {
    for (const HeroEquipState role : EnumValues<HeroEquipState>()) {
        auto heroes = played.playerHeroInfor;
        heroes.resize(3);
        // Three heroes claim the same role and the same weapon, and the rest are missing. Loading
        // must leave Master Yin as the main hero whichever role they share, and bring Dgowick back
        // locked.
        for (PlayerHeroInfor& hero : heroes) hero.isUnlock = true, hero.state = role, hero.p_WeaponIndex = 0;
        save->SetPlayerHeroInfor(heroes);
        EXPECT_THAT(BrokenInvariants(*save, tables), testing::Contains(HasSubstr("cannot be wearing")));
        Launch();
        EXPECT_EQ(save->HeroIn(HeroEquipState::MainHero)->type, HeroType::MasterYin);
        EXPECT_FALSE(save->Hero(HeroType::Dgowick).isUnlock);
    }
}

TEST_F(PlayedSaveTest, AFailedWriteKeepsTheOldFileTellsThePlayerAndIsRetried) {
    const auto before = temp.Read(kOtherItemFile.name);
    temp.Jam(kOtherItemFile.name);
    save->UpdateOtherItemValue(OtherItemType::Exp, 1);
    EXPECT_EQ(temp.Read(kOtherItemFile.name), before);
    EXPECT_THAT(toasts, testing::ElementsAre(HasSubstr("could not be saved")));

    temp.Unjam(kOtherItemFile.name);
    // Any later save tries the failed file again, even one that concerns coins. The 9 from before
    // plus 1 gives the 10 now on disk.
    save->AddCoins(1);
    EXPECT_THAT(*temp.Read(kOtherItemFile.name), HasSubstr("\"count\":10"));
}

TEST_F(PlayedSaveTest, APassCountNeverOutrunsItsList) {
    for (const char* jammed : {kNormalLevelFile.name, Preferences::kFileName}) {
        temp.Jam(jammed);
        save->UpdateLevel(HardMode::Normal, Won(3, 3));
        // The game ends while the file is still jammed, so nothing can be written late and the
        // launch sees what had reached the disk.
        Kill();
        temp.Unjam(jammed);
        Launch();
        // With the list jammed, the win is lost and the count stays 3. With the preferences
        // jammed, the list holds the win and the count is raised to 4 from it.
        EXPECT_EQ(save->maxCampaignLevelPass, jammed == kNormalLevelFile.name ? 3 : 4);
    }
}

TEST_F(PlayedSaveTest, ClearingAlsoZeroesTheEliteMaximum) {
    // Set to false beforehand because a new day makes it true, so the last check can tell a kept
    // value from a reset one.
    save->SetIsCurrentDayGetGift(false);
    save->ClearData(random);
    EXPECT_THAT(BrokenInvariants(*save, tables), IsEmpty());
    EXPECT_EQ(save->Prefs().GetInt(key::kElitePass), 0);
    EXPECT_EQ(save->playerCoin, 0);
    EXPECT_TRUE(save->isIphoneX);
    EXPECT_FALSE(save->isCanGetDailyGift);
}

}  // namespace
}  // namespace ember

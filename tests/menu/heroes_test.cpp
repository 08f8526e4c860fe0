/*
 * Covers how heroes grow, wear gear and change roles. The HeroRules tests call the rule functions
 * directly, while the Overview tests put items, levels or coins into the save, tap through the
 * overview page and compare its texts with the save. Expected figures are taken from the game's
 * tables, so they follow the data. Where a change must count in battle, the test relaunches into a
 * fight and reads the hero there. The last test taps at random and checks the save as it goes.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "core/pools/templates.h"
#include "engine/base/random.h"
#include "menu/heroes/progress_rules.h"
#include "menu/progress_test.h"
#include "playtest/soak.h"

namespace ember {
namespace {

using enum InvenItemType;
using enum HeroEquipState;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr HeroType kFirst = HeroType::MasterYin, kSecond = HeroType::Lena;

TEST(HeroRules, ARoleChangeLeavesOneMainHeroAndAtMostOneSupport) {
    using Roles = std::array<HeroEquipState, 3>;
    struct Case {
        Roles before;
        int hero;
        HeroEquipState role;
        Roles after;
    };
    const Roles alone{MainHero, NoneEquip, NoneEquip}, pair{MainHero, SupportHero, NoneEquip};
    const Roles swapped{SupportHero, MainHero, NoneEquip};
    // Roles are listed by hero number. In the first case hero 2 becomes main, so the old main
    // steps down to support and the old support goes to the bench. Asking the main hero to be
    // support swaps the pair, but with nobody else in a role it changes nothing, since the team
    // would be left without a main hero.
    for (const Case& c :
         {Case{pair, 2, MainHero, {NoneEquip, SupportHero, MainHero}},
          Case{pair, 2, SupportHero, {MainHero, NoneEquip, SupportHero}}, Case{pair, 1, MainHero, swapped},
          Case{pair, 0, SupportHero, swapped}, Case{pair, 1, NoneEquip, alone}, Case{alone, 1, SupportHero, pair},
          Case{alone, 0, SupportHero, alone}}) {
        std::vector<PlayerHeroInfor> heroes;
        for (int i = 0; i < 3; ++i) heroes.push_back({.type = HeroType(i), .state = c.before[i]});
        AssignRole(heroes, HeroType(c.hero), c.role);
        EXPECT_EQ((Roles{heroes[0].state, heroes[1].state, heroes[2].state}), c.after);
    }
}

TEST(HeroRules, EveryHerosShardCanBeRolled) {
    Random random;
    const std::vector rolled = GetShard(1000, ShippedTables().evolveData, random);
    EXPECT_EQ(std::ssize(std::set(rolled.begin(), rolled.end())), EnumCount<HeroType>());
}

TEST(HeroRules, ASkillsPercentageIsWrittenIntoItsDescription) {
    // Skills are numbered from 0 in the call, so 1 picks the second description and
    // percentDamageSkill2. The factor 1.1 becomes 110%, once for each @.
    const PlayerInfor hero{.percentDamageSkill2 = 1.1f, .skillDescriptions = {"", "Deals @, then @."}};
    EXPECT_EQ(SkillDescription(hero, 1),
              "Deals <b><color=#00ff00ff>110%</color></b>, then <b><color=#00ff00ff>110%</color></b>.");
}

class Overview : public ProgressTest {
protected:
    // Adds to what is held and does not replace it; the summoning test counts on that.
    static void Stock(OtherItemType type, int count) { Save().UpdateOtherItemValue(type, count); }
    static int Held(OtherItemType type) { return Save().GetCountOtherItem(type); }

    // Cards share their button names, so the right one is found by its parent, which is named
    // after the hero.
    void TapOnCard(HeroType hero, std::string_view button) {
        TapWhere(button, [=](Object& found) { return found.Parent()->name == NameOf(hero); });
    }
    void DoubleTap(std::string_view name, float gap = 0.1f) {
        game.Tap(name);
        game.Wait(gap);
        Tap({name});
    }

    // Figures of the hero that a new save fields, so they fit Main() until a test changes the
    // team.
    const HeroEvolveInfor& growth = tables.evolveData.Of(kFirst);
    const EvolveNeeds firstEvolve = *NextEvolve({}, tables.evolveData);
};

TEST_F(Overview, CardsRaiseTheLevelUpToTheCapAndTheHeroFightsAtIt) {
    const int cap = tables.evolveData.maxLevel[0];
    // One point short of the cap: the first card crosses it and the second must be refused, so one
    // of the two stays in the stack.
    EditMain([&](auto& hero) { hero.level = cap - 1, hero.curExp = tables.exps[cap - 1] - 1; });
    Stock(OtherItemType::Exp, 2);
    Tap({"overViewBtn", "otherBtn", "useBtn", "useBtn"});
    EXPECT_TRUE(Shows("Evolve to up level hero!"));
    EXPECT_EQ(TextOf("OtherItem"), "x1");
    const int level = Main().level;
    EXPECT_GE(level, cap);
    EXPECT_EQ(TextOf("heroLevelTxt"), fmt::format("LVL {}", level));

    RelaunchAndFight();
    EXPECT_EQ(Hero().status.maxHealth, growth.Health(0, level));
}

TEST_F(Overview, AStackUsedUpHandsTheChoiceToTheFirstOneLeft) {
    Stock(OtherItemType::Exp, 1);
    // Using the single Exp card removes the stack that was chosen, and the shards must take over
    // without a tap on their cell.
    Stock(OtherItemType::RandomShard, 3);
    Tap({"overViewBtn", "otherBtn", "useBtn"});
    EXPECT_EQ(Held(OtherItemType::Exp), 0);
    EXPECT_TRUE(Shows("Random Shard")) << "its name and use are shown";
    Tap({"useBtn"});
    EXPECT_TRUE(Shows("RANDOM SHARDS")) << "USE acts on it at once";
}

TEST_F(Overview, EvolvingIsOfferedTheMomentItsLevelIsReachedAndStartsTheHeroOver) {
    // Below the level needed and one point short of the next, so the first press on evolveBtn is
    // too early and the Exp card has to open the way.
    const int level = tables.evolveData.levelWantToEvolve[0] - 2;
    EditMain([&](auto& hero) { hero.level = level, hero.curExp = tables.exps[level] - 1; });
    Stock(OtherItemType::Exp, 1);
    Stock(growth.shardType, firstEvolve.shards + 1);
    Tap({"overViewBtn", "otherBtn", "evolveBtn"});
    EXPECT_EQ(TextOf("evolveBtn"), fmt::format("EVOLVE\n{}/{}", firstEvolve.shards + 1, firstEvolve.shards));
    Tap({"useBtn"});
    EXPECT_EQ(TextOf("evolveBtn"), "EVOLVE");
    Tap({"evolveBtn"});
    EXPECT_EQ(TextOf("heroLevelTxt"), "LVL 1");
    EXPECT_EQ(TextOf("OtherItem"), "x1");
    EXPECT_EQ(Main().curExp, 0);

    RelaunchAndFight();
    EXPECT_EQ(Hero().status.maxHealth, growth.Health(1, 1));
}

TEST_F(Overview, AHeroAtTheTopOfEverythingIsOfferedNothingMore) {
    EditMain([&](auto& hero) {
        // The step counts serve as levels here: a hero who has taken all n steps stands at n, one
        // past the last index.
        hero.evolveLevel = std::ssize(tables.evolveData.shardWantToEvolve);
        hero.level = tables.evolveData.maxLevel.back();
        hero.thongThaoLevel = std::ssize(tables.expertData.data);
    });
    Stock(growth.shardType, 9999);
    const PlayerHeroInfor before = Main();
    Tap({"overViewBtn", "evolveBtn", "inforBtn", "skill4Btn"});
    EXPECT_TRUE(Shows(tables.Hero(kFirst).infor.skillNames[3]));
    Tap({"thongThaoBtn"});
    EXPECT_TRUE(Shows("EVOLVE MAX LEVEL!") && Shows("Maxed"));
    EXPECT_EQ(TextOf("heading"), "EXPERT");  // The panel is named as its tab is.
    EXPECT_FALSE(game.CanTap("expertBtn"));
    EXPECT_EQ(Main(), before);
}

TEST_F(Overview, MasteryBoughtAfterEvolvingKeepsBothAndIsThereInTheNextFight) {
    EditMain([&](auto& hero) {
        hero.level = firstEvolve.level;
        // Just enough kills for one mastery level: they are spent down to 0, and the second press
        // on expertBtn must not buy another.
        hero.enemyKill = tables.expertData.data[0].enemyKillToGet;
    });
    Stock(growth.shardType, firstEvolve.shards);
    Tap({"overViewBtn", "thongThaoBtn", "evolveBtn", "expertBtn"});
    ASSERT_TRUE(game.WaitFor([&] { return game.CanTap("btnOk"); }, 2));
    Tap({"btnOk", "expertBtn"});
    EXPECT_EQ(std::tuple(Main().evolveLevel, Main().thongThaoLevel, Main().enemyKill), std::tuple(1, 1, 0));

    RelaunchAndFight();
    const float damage = Hero().status.damage;
    Tap({"Expert"});
    EXPECT_GT(Hero().status.damage, damage);
}

TEST_F(Overview, EquippingReplacesWhatTheSlotHeldAndShowsInTheNextFight) {
    const int plain = Give(Ring, 0), fine = Give(Ring, 3, 2);
    Give(Armor, 1);
    Tap({"overViewBtn", "armorBtn"});
    // The gap decides between choosing and equipping: 0.6 selects and 0.4 equips, so the limit
    // lies between them.
    DoubleTap("InvenItem", 0.6f);
    EXPECT_EQ(Main().p_ArmroIndex, kEmptySlot) << "two slow taps only select";
    DoubleTap("InvenItem", 0.4f);

    Tap({"ringBtn"});
    TapPiece(plain);
    // The first equipBtn puts on the plain ring, InvenItem then picks the one ring left in the
    // bag, and the second equipBtn swaps them.
    Tap({"equipBtn", "InvenItem", "equipBtn"});
    EXPECT_EQ(Main().p_RingIndex, fine);
    EXPECT_THAT(Listed("bagList"), ElementsAre(plain));
    EXPECT_EQ(TextOf("critInforTxt"), fmt::format("{:.1f}%", Entry(Ring, 3).Crit(2) * 100));

    RelaunchAndFight();
    EXPECT_EQ(Hero().infor.crit, Entry(Ring, 3).Crit(2));
    EXPECT_EQ(Hero().status.maxHealth, growth.Health(0, 1) + Entry(Armor, 1).Hp(0));
}

TEST_F(Overview, ChangingGearWhileTheListAndTheFiguresStillMoveLeavesBothRight) {
    constexpr size_t kPieces = 12;
    for (size_t i = 0; i < kPieces; ++i) Give(Armor, 5);
    Tap({"overViewBtn"});
    // No waits between the taps, so the piece comes off while the figures are still moving from
    // putting it on. After that the health must settle on the bare value and the bag must list all
    // 12 again.
    for (const char* button : {"armorBtn", "equipBtn", "unEquipBtn"}) game.Tap(button);
    game.Wait(1.5f);
    EXPECT_EQ(TextOf("hpInforTxt"), std::to_string(static_cast<int>(growth.Health(0, 1))));
    EXPECT_EQ(Listed("bagList").size(), kPieces);
}

TEST_F(Overview, APieceSoldSinceItWasSelectedCannotBeEquipped) {
    Give(Ring, 0);
    // ringBtn leaves the lone ring selected, and it is sold on the other page. equipBtn must not
    // act on that stale choice.
    Tap({"overViewBtn", "ringBtn", "gearBtn", "sellBtn", "InvenItem", "sellbtn", "overViewBtn", "equipBtn"});
    EXPECT_EQ(Main().p_RingIndex, kEmptySlot);
}

TEST_F(Overview, APieceStaysWithItsWearerWhenTheHeroesSwap) {
    ChooseTeam(kFirst, kSecond);
    const int piece = Give(Weapon, 0);
    // changeBtn swaps the two heroes after the weapon is on. The new main hero has nothing to take
    // off, and the weapon is not in the bag for equipBtn to give.
    Tap({"overViewBtn", "equipBtn", "changeBtn", "unEquipBtn", "equipBtn"});
    EXPECT_EQ(std::pair(TextOf("mainHeroName"), TextOf("supportHeroName")),
              std::pair(Save().Hero(kSecond).heroName, Save().Hero(kFirst).heroName));
    EXPECT_EQ(Save().Hero(kFirst).p_WeaponIndex, piece);
    EXPECT_EQ(Main().p_WeaponIndex, kEmptySlot);
}

TEST_F(Overview, TheTabsKeepTheirPlacesWhicheverIsChosen) {
    const auto places = [] {
        std::vector<float> edges;
        for (const char* tab : {"weaponBtn", "armorBtn", "ringBtn", "otherBtn", "inforBtn", "thongThaoBtn"}) {
            const Rect bounds = FindVisible(tab).at(0)->ScreenBounds();
            edges.insert(edges.end(), {bounds.min.x, bounds.max.x});
        }
        return edges;
    };
    Tap({"overViewBtn"});
    const std::vector<float> first = places();
    for (const char* tab : {"thongThaoBtn", "armorBtn", "inforBtn", "weaponBtn"}) {
        game.Tap(tab);
        // Looked at after 0.05 as well as after the longer wait, so tabs that shift during the
        // change are found and not just those that end elsewhere.
        game.Wait(0.05f);
        EXPECT_EQ(places(), first) << tab;
        game.Wait(1);
        EXPECT_EQ(places(), first) << tab;
    }
}

TEST_F(Overview, UnequippingFromAnyTabOpensThatGearTabWithItsButtons) {
    const int ring = Give(Ring, 0);
    Tap({"overViewBtn", "ringBtn"});
    for (const char* tab : {"otherBtn", "inforBtn", "thongThaoBtn", "armorBtn"}) {
        // The ring tab is open at the start of a round, as taking the ring off in the round before
        // led there, so equipBtn can put it on again.
        Tap({"equipBtn", tab});
        DoubleTap("ringUI");
        EXPECT_THAT(Listed("bagList"), ElementsAre(ring)) << tab;
        EXPECT_TRUE(game.WaitFor([] { return Shows("RING"); }, 1.1f)) << tab;
        EXPECT_FALSE(game.CanTap("useBtn") || game.CanTap("skill1Btn") || game.CanTap("expertBtn")) << tab;
    }
}

TEST_F(Overview, RandomShardsAreExchangedInBatchesAndCountTowardsEvolving) {
    constexpr int kShards = 45;
    Stock(OtherItemType::RandomShard, kShards);
    Tap({"overViewBtn", "otherBtn", "OtherItem", "useBtn"});
    // Each cell is one shard and names its hero, so what the names add up to is what is gained.
    std::map<std::string, int> named;
    // The 45 shards come as 20, 20 and 5, and the last batch ends with claimBtn in place of
    // continueBtn.
    for (const auto& [button, shown] : {std::pair{"continueBtn", 20u}, {"continueBtn", 20u}, {"claimBtn", 5u}}) {
        ASSERT_TRUE(game.WaitFor([&, name = button] { return game.CanTap(name); }, 8));
        EXPECT_EQ(FindVisible("CommonShardItem").size(), shown);
        for (const Widget* cell : FindVisible("CommonShardItem")) {
            const Object* name = cell->object.FindChild("ownerName");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(cell->object.FindChild("count")->Get<Text>().GetText(), "+1");
            ++named[name->Get<Text>().GetText()];
        }
        Tap({button});
    }
    int heroShards = 0;
    for (const HeroEvolveInfor& hero : tables.evolveData.infors) {
        heroShards += Held(hero.shardType);
        EXPECT_EQ(Held(hero.shardType), named[std::string(NameOf(hero.type))]) << NameOf(hero.type);
    }
    EXPECT_EQ(std::pair(heroShards, Held(OtherItemType::RandomShard)), std::pair(kShards, 0));
    EXPECT_EQ(TextOf("evolveBtn"), fmt::format("EVOLVE\n{}/{}", Held(growth.shardType), firstEvolve.shards));
}

TEST_F(Overview, EscapeClaimsTheRandomShardsShownAndLeaves) {
    Stock(OtherItemType::RandomShard, 22);
    // Leaving the panel must take the shown batch off the stack, so 22 becomes 2 after the first
    // round and 0 after the second.
    for (const int left : {2, 0}) {
        Tap({"overViewBtn", "otherBtn", "OtherItem", "useBtn"});
        GoHome(game);
        EXPECT_EQ(Held(OtherItemType::RandomShard), left);
    }
}

TEST_F(Overview, ASummonedHeroIsChosenAsSupportAndWaitsOnTheBenchOfTheNextFight) {
    const OtherItemType shard = tables.evolveData.Of(kSecond).shardType;
    Stock(shard, kShardsToSummon - 1);
    Tap({"overViewBtn", "otherBtn", "OtherItem", "useBtn"});
    EXPECT_FALSE(game.CanTap("summonBtn"));
    // With N for kShardsToSummon, the N - 1 held and the N + 1 added make 2N. The summon takes N
    // and leaves N, which would pay for another, so a lack of shards is not what keeps summonBtn
    // away afterwards.
    Stock(shard, kShardsToSummon + 1);
    Tap({"useBtn", "summonBtn", "okBtn", "useBtn"});
    EXPECT_FALSE(game.CanTap("summonBtn")) << "the hero is owned by now";
    EXPECT_EQ(Held(shard), kShardsToSummon);

    EXPECT_EQ(TextOf("changeBtn"), "ADD");
    Tap({"changeBtn"});
    TapOnCard(kSecond, "selectedBtn");
    EXPECT_TRUE(Shows("REMOVE SUPPORT"));
    EXPECT_TRUE(Shows(fmt::format("SUPPORT HERO - LVL {}", Save().Hero(kSecond).level))) << "what it brings";
    Tap({"closeBtn"});
    EXPECT_EQ(TextOf("changeBtn"), "CHANGE");

    RelaunchAndFight();
    ASSERT_NE(PlayerManager::ins->BenchedHero(), nullptr);
    EXPECT_EQ(PlayerManager::ins->BenchedHero()->type, kSecond);
}

TEST_F(Overview, ABoughtHeroBecomesTheOnlyMainHeroEvenIfGearChangesAsTheListSlidesShut) {
    const HeroPrice& price = *std::ranges::find(tables.heroPrices, kSecond, &HeroPrice::type);
    const int piece = Give(Weapon, 0);
    Save().SetPlayerCoin(0);
    Save().SetPlayerGem(0);
    Tap({"overViewBtn", "mainHeroBtn"});
    TapOnCard(kSecond, "buyBtn");
    EXPECT_FALSE(Save().Hero(kSecond).isUnlock);
    // Exactly the price, in the currency this hero is sold for, so both purses must be empty after
    // the purchase.
    price.prizeType == PrizeType::Coin ? Save().AddCoins(price.cost) : Save().AddGems(price.cost);
    TapOnCard(kSecond, "buyBtn");
    EXPECT_EQ(Save().playerCoin + Save().playerGem, 0);

    TapOnCard(kSecond, "selectedBtn");
    game.Tap("closeBtn");
    // Waits just until equipBtn can be reached, which may be before the list has shut. The weapon
    // must go to the new main hero.
    ASSERT_TRUE(game.WaitFor([&] { return game.CanTap("equipBtn"); }, 1));
    game.Tap("equipBtn");
    EXPECT_EQ(Save().Hero(kSecond).p_WeaponIndex, piece);

    RelaunchAndFight();
    EXPECT_EQ(Hero().infor.heroType, kSecond);
}

TEST_F(Overview, AnOwnedHeroWithoutAKitCannotBeFielded) {
    const auto absent = std::ranges::find_if(tables.heroPrices, [](auto& hero) { return !Templates::Has(hero.type); });
    if (absent == tables.heroPrices.end()) GTEST_SKIP() << "every hero has a kit";
    // The first call makes the hero owned and the second puts kFirst back in front, so ownership
    // is not what stops the tap below.
    ChooseTeam(absent->type);
    ChooseTeam(kFirst);
    Tap({"overViewBtn", "mainHeroBtn"});
    for (int drags = 0; drags < 8 && !Shows("COMING SOON"); ++drags) game.Drag("heroList", {0, 120});
    game.Wait(1);
    TapOnCard(absent->type, "selectedBtn");
    EXPECT_EQ(Main().type, kFirst);
}

TEST_F(Overview, RandomTapsOnTheseScreensKeepTheSaveSound) {
    ChooseTeam(kFirst, kSecond);
    EditMain([&](auto& hero) { hero.enemyKill = 500; });
    Save().SetPlayerCoin(20'000);
    for (int i = 0; i < 24; ++i) Give(InvenItemType(i % 3), i % 2);
    for (const OtherItemType type : {OtherItemType::Exp, growth.shardType, OtherItemType::AsheShard}) Stock(type, 60);

    // Only what lies on these pages, which aimless touches would soon leave.
    Random random;
    // The 600 taps fall into ten stretches of 60, so the five entries are gone through twice.
    const std::array pages{"overViewBtn", "gearBtn", "overViewBtn", "gearBtn", "spellBtn"};
    for (int taps = 0; taps < 600; ++taps) {
        if (const char* page = pages[taps / 60 % pages.size()]; taps % 60 == 0 && game.CanTap(page)) game.Tap(page);
        const std::string name = random.Pick(VisibleButtons());
        const int nth = random.Between(1, std::ssize(FindVisible(name)));
        const Widget* button = FindVisible(name)[nth - 1];
        const bool isOnPage = std::ranges::any_of(std::array{"overviewUI", "gearUI", "spellUI"}, [&](const char* ui) {
            const Object* above = &button->object;
            while (above && above->name != ui) above = above->Parent();
            return above != nullptr;
        });
        if (isOnPage && game.CanTap(name, nth)) game.Tap(name, nth);
        game.Step();
        // Checked after each pick, so a failure names the button picked just before, even if it
        // was not tapped.
        ASSERT_THAT(BrokenInvariants(Save(), tables), IsEmpty()) << "after " << name;
    }
}

}  // namespace
}  // namespace ember

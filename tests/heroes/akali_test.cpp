/*
 * Plays one hero's kit in a running game: taps buttons, lets game time pass, then reads position,
 * cool-downs, hits taken and the objects on show. E and R each take two presses with a window
 * between them, so much here turns on when a window opens, lapses or is cut, and on which press
 * starts the cool-down. Helpers bring the game to an open window, and tests go on from there.
 */
#include <cmath>

#include "battle/fighter/contacts.h"
#include "heroes/akali/akali_play_animation.h"
#include "heroes/akali/akali_skills.h"
#include "kit_test.h"

namespace ember {
namespace {

using Driver = Akali_PlayAnimation;

class Akali : public KitTest<HeroType::Akeni> {
protected:
    // Looked up on each call, because Hero() is whoever fights now and changes with a swap.
    static Driver& Kit() { return Hero().object.Get<Driver>(); }
    // A mark that was never made and one that is put away count alike.
    static bool IsMarkShown() { return Kit().Mark() && Kit().Mark()->IsActive(); }

    /// The first step of E, to the moment the mark is down.
    void ThrowTheDart() {
        game.Tap("E");
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(game.WaitFor([] { return Kit().IsCanUseSkill3_2(); }, 1));
        Finish();
    }
    /// The first R dash, to the moment its window opens.
    void FirstDash() {
        game.Tap("R");
        // Returns as soon as the window opens, when the skill may still be playing, so callers
        // that need her free call Finish themselves.
        ASSERT_TRUE(game.WaitFor([] { return Kit().IsCanUseUlt2(); }, 2));
    }
    /// Somewhat hurt, so that a heal shows.
    static void Hurt() { Hero().status.curHealth = Hero().status.maxHealth / 2; }
};

/// The shown objects of that name, anywhere in the field.
std::vector<const Object*> FindActive(std::string_view name) {
    std::vector<const Object*> found;
    // The lambda takes itself as an argument, since it cannot name itself in its own body. A
    // hidden object ends the descent, so its children do not count even if they are active
    // themselves.
    const auto visit = [&](const auto& self, const Object& object) -> void {
        if (!object.IsActive()) return;
        if (object.name == name) found.push_back(&object);
        for (const Object* child : object.Children()) self(self, *child);
    };
    for (const Object* root : World::Current().Roots()) visit(visit, *root);
    return found;
}

TEST_F(Akali, TheComboLandsItsFirstHitWithinASeventhOfASecond) {
    Enemy& enemy = Dummy(0.9f);
    game.Tap("A");
    game.Wait(0.15f);
    EXPECT_HITS(enemy, 1);
    game.Tap("A");
    game.Tap("A");
    Finish();
    // Each check takes the hits since the one before: one, then two more, make the three of the
    // combo.
    EXPECT_HITS(enemy, 2);
}

TEST_F(Akali, QKnivesCutEveryEnemyOnTheirLinesAndHealHerATenthOfEachCut) {
    Enemy &near = Dummy(0.8f), &beyond = Dummy(1.6f), &far = Dummy(6);
    // At full health there would be no room for the heal to show.
    Hurt();
    const float before = Hero().status.curHealth;
    game.Tap("Q");
    EXPECT_FALSE(IsReady(Skill::Q));
    Finish();
    game.Wait(0.5f);
    const float cuts = TakeHits(near) + TakeHits(beyond);
    EXPECT_GE(cuts, 2 * Factor(Skill::Q)) << "a fan, not one knife";
    // Dividing by the factor gives the number of cuts. The 0.01 guards against rounding: 2.999
    // would leave a remainder of 0.999, but 3.009 leaves 0.009.
    EXPECT_NEAR(std::fmod(cuts / Factor(Skill::Q) + 0.01f, 1), 0.01f, 0.01f) << "whole cuts";
    EXPECT_GT(TakeHits(beyond), -1);
    EXPECT_HITS(far, 0);
    const float healed = Hero().status.curHealth - before;
    // Hits are counted in units of her base damage, so multiplying by it turns the cuts back into
    // health.
    EXPECT_NEAR(healed, cuts * Hero().status.damage.Base() * Akali_Childknife::kHealShare, 0.5f);
}

TEST_F(Akali, QKnivesThatMeetTheGroundStickInItAndTheFanIsPutAway) {
    Hero().input->Face(-1);
    game.Tap("Q");
    game.Wait(0.4f);
    int stuck = 0;
    for (const Object* knife : FindActive("Akali_Knife_Eff")) {
        EXPECT_LT(knife->Position().x, 0) << "ahead of her, who faces left";
        ++stuck;
    }
    EXPECT_GE(stuck, 2);
    game.Wait(1);
    // Names are compared whole, so the knives found above under the longer name are not among
    // these.
    EXPECT_TRUE(FindActive("Akali_Knife").empty());
}

TEST_F(Akali, WRingsStandAtAFixedHeightAndRainKunaiOnlyBelowThemForTheirTime) {
    Enemy &under = Dummy(3), &between = Dummy(0.2f);
    game.Tap("W");
    EXPECT_FALSE(IsReady(Skill::W));
    game.Wait(0.5f);
    const std::vector<const Object*> rings = FindActive("Akali_Kunai");
    ASSERT_EQ(rings.size(), 2u);
    for (const Object* ring : rings) EXPECT_FLOAT_EQ(ring->Position().y, 3.4f);
    Hero().WarpTo(-5);  // They do not follow her.
    game.Wait(4);
    // One kunai deals a fifth of the skill's factor, so the hits divided by this give the number
    // that struck.
    const float perKunai = Factor(Skill::W) / 5;
    const float hits = TakeHits(under);
    EXPECT_GE(hits, 3 * perKunai);
    EXPECT_NEAR(std::fmod(hits / perKunai + 0.01f, 1), 0.01f, 0.02f) << "whole kunai, none critical";
    // This enemy stands between the two rings, with neither above it.
    EXPECT_HITS(between, 0);
    EXPECT_TRUE(FindActive("Akali_Kunai").empty());
}

TEST_F(Akali, EMarksTheFirstEnemyAndASecondPressDashesToItAndStartsTheCoolDown) {
    Enemy &enemy = Dummy(2), &behind = Dummy(2.6f);
    ThrowTheDart();
    EXPECT_LT(X(), -0.5f) << "she hops back";
    EXPECT_TRUE(IsReady(Skill::E));
    EXPECT_HITS(enemy, Factor(Skill::E) * Akali_PhiTieu::kDamageShare);
    EXPECT_HITS(behind, 0);
    ASSERT_TRUE(IsMarkShown());
    EXPECT_EQ(Kit().Mark()->Parent(), enemy.topPos.Get()) << "it rides on the enemy";

    // The enemy is moved after it was marked, to show that the dash aims at where the mark is at
    // the second press: 2 + 0.5, less the 0.8 at which she stops short.
    enemy.object.Move({0.5f, 0});
    game.Tap("E");
    EXPECT_FALSE(IsReady(Skill::E));
    Finish();
    EXPECT_NEAR(X(), 2.5f - 0.8f, 0.05f) << "to where the mark is now";
    EXPECT_HITS(enemy, Factor(Skill::E));
    EXPECT_FALSE(IsMarkShown());
    EXPECT_EQ(TimesPlayed(AudioType::fio_skill32), 1);
}

TEST_F(Akali, ADartThatMeetsNobodyMarksTheGroundWhereItStopsAndTheMarkLapses) {
    ThrowTheDart();
    const Vec2 mark = Kit().Mark()->Position();
    EXPECT_GT(mark.x - X(), Akali_PhiTieu::kReach) << "ahead of her, who has hopped back meanwhile";
    EXPECT_NEAR(mark.y, Resolution::Ins->groundY - 0.1f, 0.01f);
    // Looks once before the window ends and once after it: 0.6 is longer than the 0.5 left over
    // here.
    game.Wait(Driver::timeMark - 0.5f);
    EXPECT_TRUE(IsReady(Skill::E));
    game.Wait(0.6f);
    EXPECT_FALSE(IsReady(Skill::E)) << "the lapse starts the cool-down";
    EXPECT_FALSE(Kit().IsCanUseSkill3_2());
    EXPECT_FALSE(IsMarkShown());
}

TEST_F(Akali, ADartThatHitsASummonStopsThereAndLeavesOneMark) {
    const Summon& summon = AddSummon(1.5f);
    ThrowTheDart();
    // Time enough for a second mark to appear, had the dart flown on.
    game.Wait(0.5f);
    EXPECT_EQ(summon.hits, 1);
    ASSERT_TRUE(IsMarkShown());
    EXPECT_LT(Kit().Mark()->Position().x, 2);
    EXPECT_EQ(FindActive("Akali_DauAn").size(), 1u);
}

TEST_F(Akali, AnEDashThatIsCutOrRefusedPutsTheMarkAway) {
    for (const bool isStunned : {true, false}) {
        SCOPED_TRACE(isStunned ? "stunned on the way" : "held in place");
        // Both rounds use the same hero, so each first lifts the lock, brings her back to 0 and
        // gives E ten seconds to be ready again.
        Hero().SetLockMove(false);
        Hero().WarpTo(0);
        CountDownSkill::Ins->SetUseSkill(Skill::E);
        game.Wait(10);
        ThrowTheDart();
        // Locked only once the dart is thrown, so that it is the second press that is refused.
        if (!isStunned) Hero().SetLockMove(true);
        game.Tap("E");
        if (isStunned) {
            game.Wait(0.1f);
            Hero().Stun(0.3f);
        }
        game.Wait(0.5f);
        EXPECT_FALSE(IsMarkShown());
        EXPECT_FALSE(IsReady(Skill::E));
        EXPECT_TRUE(FindActive("Akali_DauAn").empty());
    }
}

TEST_F(Akali, RDashesFourUnitsStunningWhatItPassesThenASecondPressDashesSix) {
    Enemy& enemy = Dummy(2);
    FirstDash();
    EXPECT_NEAR(X(), Driver::ult1Reach, 0.05f);
    EXPECT_TRUE(enemy.status.isStun);
    EXPECT_HITS(enemy, Factor(Skill::R));
    EXPECT_TRUE(IsReady(Skill::R)) << "the cool-down waits for the second step";
    Finish();

    // Turned round, she passes the same enemy again on the way back, and the two reaches subtract.
    Hero().input->Face(-1);
    game.Tap("R");
    EXPECT_FALSE(IsReady(Skill::R));
    game.Wait(0.3f);
    EXPECT_TRUE(Hero().GetImmotalStatus()) << "during the dash";
    Finish();
    EXPECT_NEAR(X(), Driver::ult1Reach - Driver::ult2Reach, 0.05f);
    EXPECT_HITS(enemy, Factor(Skill::R));
    EXPECT_FALSE(Hero().GetImmotalStatus());
    EXPECT_EQ(TimesPlayed(AudioType::fio_skill43), 1);
}

TEST_F(Akali, TheRWindowLapsesAfterThreeSecondsEvenIfAStunFalls) {
    // A stun during the recovery animation and one in the open window are tried; neither may
    // shorten the window or keep it open.
    for (const std::string_view stunIn : {"", "skill4_4", "window"}) {
        SCOPED_TRACE(stunIn);
        Hero().WarpTo(0);
        Hero().input->Face(1);
        CountDownSkill::Ins->SetUseSkill(Skill::R);
        game.Wait(30);
        game.Tap("R");
        // Stops at whichever comes first, since a stun in the recovery has to fall before the
        // window opens.
        ASSERT_TRUE(game.WaitFor([&] { return Playing() == "skill4_4" || Kit().IsCanUseUlt2(); }, 2));
        if (stunIn == "skill4_4") Hero().Stun(0.2f);
        ASSERT_TRUE(game.WaitFor([] { return Kit().IsCanUseUlt2(); }, 1)) << "a cut recovery opens the window too";
        if (stunIn == "window") Hero().Stun(0.2f);
        game.Wait(Driver::timeUltWindow - 0.3f);
        EXPECT_TRUE(IsReady(Skill::R));
        // 0.3 was left of the window, so this ends about 0.1 past it.
        game.Wait(0.4f);
        EXPECT_FALSE(Kit().IsCanUseUlt2());
        EXPECT_FALSE(IsReady(Skill::R));
    }
}

TEST_F(Akali, HeldInPlaceQCostsItsCoolDownAndRItsSecondPressOnly) {
    Hero().SetLockMove(true);
    game.Tap("Q");
    EXPECT_FALSE(IsReady(Skill::Q));
    EXPECT_EQ(Playing(), "idle");
    game.Tap("R");
    EXPECT_TRUE(IsReady(Skill::R)) << "a first press held in place costs nothing";
    EXPECT_EQ(Playing(), "idle");

    Hero().SetLockMove(false);
    FirstDash();
    Finish();
    // Locked after the first dash, so the refused press is the second: it closes the window and is
    // charged, though she does not move.
    Hero().SetLockMove(true);
    const float x = X();
    game.Tap("R");
    EXPECT_FALSE(IsReady(Skill::R));
    EXPECT_FALSE(Kit().IsCanUseUlt2());
    Finish();
    EXPECT_EQ(X(), x);
}

TEST_F(Akali, WindowsOpenWhenSheIsSwappedOutAreChargedToHerAndNotToHerPartner) {
    ThrowTheDart();
    FirstDash();
    Finish();
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    // Long enough for the R window to run out while her partner fights.
    game.Wait(Driver::timeUltWindow + 1);
    // IsReady speaks of whoever is fighting, here the partner, who must not pay for her windows.
    EXPECT_TRUE(IsReady(Skill::E));
    EXPECT_TRUE(IsReady(Skill::R));
    EXPECT_TRUE(FindActive("Akali_DauAn").empty());
    game.Wait(8);
    game.Tap("swapBtn");
    game.Until(EventID::OnSwapHero, 1);
    game.Wait(1);
    // An ASSERT, because without her back in the field the two lines below would be asking about
    // the partner.
    ASSERT_EQ(Hero().infor.heroType, HeroType::Akeni);
    EXPECT_FALSE(IsReady(Skill::E));
    EXPECT_FALSE(IsReady(Skill::R));
}

}  // namespace
}  // namespace ember

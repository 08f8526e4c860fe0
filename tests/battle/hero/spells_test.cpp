/*
 * Casts each summoner spell and the mastery through their buttons and checks the effect on the
 * hero or on dummy enemies. The spell or mastery level is put into the save first and the arena
 * entered after it, and every new spell gets a fresh arena.
 */
#include "core/tables/tables.h"
#include "hero_test.h"

namespace ember {
namespace {

class Spells : public HeroTest {
protected:
    void EnterWith(SpellType spell) {
        Equip(spell);
        EnterArena();
    }
};

TEST_F(Spells, FlashJumpsAheadWithinTheFieldAndThenCoolsDown) {
    EnterArena();
    EXPECT_FALSE(game.CanTap("Spell"));
    EXPECT_FALSE(game.CanTap("Expert"));

    EnterWith(SpellType::Flash);
    game.Tap("Spell");
    // Still cooling down, so this tap neither jumps again nor posts a second event.
    game.Tap("Spell");
    EXPECT_NEAR(X(), 4, 0.01f);
    EXPECT_EQ(game.TimesPosted(EventID::OnUsingSpell), 1);

    EnterWith(SpellType::Flash);
    // A jump that would pass the edge ends exactly on it.
    Hero().WarpTo(10);
    game.Tap("Spell");
    EXPECT_EQ(X(), Resolution::Ins->maxSizeX);
}

TEST_F(Spells, HealWorksOnTheRunButNotInAStun) {
    EnterWith(SpellType::Heal);
    const float tenth = Hero().status.maxHealth / 10;
    Hit(3 * tenth, DamageState::Stun, 0.5f);
    game.Tap("Spell");
    EXPECT_FLOAT_EQ(DamageTaken(Hero()), 3 * tenth);

    game.Press("Left");
    // Outlasts the 0.5 s stun. Left stays pressed, so the heal is cast on the run and gives back
    // one of the three tenths.
    game.Wait(1);
    game.Tap("Spell");
    EXPECT_FLOAT_EQ(DamageTaken(Hero()), 2 * tenth);
}

TEST_F(Spells, CleanseIsCastInTheStunAndGivesTheControlBackForGood) {
    EnterWith(SpellType::Cleanse);
    Hit(1, DamageState::Stun, 1);
    game.Tap("Spell");
    EXPECT_EQ(game.TimesPosted(EventID::OnUsingSpell), 1);
    // The walk of 0.8 s fits inside the 1 s stun, so covering more than 2 proves that the control
    // came back early.
    EXPECT_GT(Walk("Right", 0.8f), 2);

    game.Tap("A");
    // 0.8 + 0.25 s passes the moment when the stun would have ended by itself, and that must not
    // cut the attack short.
    game.Wait(0.25f);
    EXPECT_EQ(Playing(), "attack1") << "the stun's own end cut the attack";
}

TEST_F(Spells, ThoseCastOnEnemiesReachTheRightOnes) {
    EnterWith(SpellType::Smite);
    const Enemy &regular = Dummy(3), &miniBoss = Dummy(-5, "MB1");
    game.Tap("Spell");
    EXPECT_EQ(DamageTaken(regular), 0);
    EXPECT_NEAR(DamageTaken(miniBoss), 3 * Hero().status.damage, 0.1f);

    EnterWith(SpellType::Ignite);
    Enemy& dying = Dummy(3);
    const Enemy& burning = Dummy(-5);
    // The spell kills this one at once, and the other must still be hit.
    dying.status.curHealth = 1;
    game.Tap("Spell");
    EXPECT_TRUE(dying.isDeath);
    EXPECT_GT(DamageTaken(burning), 0);

    EnterWith(SpellType::Exhaust);
    const Enemy& weakened = Dummy(3);
    game.Tap("Spell");
    EXPECT_FLOAT_EQ(weakened.status.damage, 0.7f * weakened.status.damage.Base());
}

TEST_F(Spells, MasteryRaisesTheDamageByItsLevelForItsTime) {
    PlayerHeroInfor yi = Save().Hero(HeroType::MasterYin);
    yi.thongThaoLevel = 2;
    Save().ChangeHeroInfor(yi);
    EnterArena();
    const ThongThaoData& mastery = ShippedTables().expertData;
    const Stat& damage = Hero().status.damage;

    game.Tap("Expert");
    // A second tap must not stack the bonus. Level 2 reads data[1], as the list counts from 0.
    game.Tap("Expert");
    EXPECT_FLOAT_EQ(damage, damage.Base() * (1 + mastery.data[1].addDamage));
    game.Wait(mastery.timeBuff - 1);
    EXPECT_TRUE(Hero().empowered->IsActive()) << "the glow outlasts the emblem, as the strength does";
    game.Wait(1);
    EXPECT_EQ(damage, damage.Base());
    EXPECT_FALSE(Hero().empowered->IsActive());
}

}  // namespace
}  // namespace ember

/*
 * Tries out two pool objects without any boss: an explosion whose harm depends on how it is armed,
 * and a zone that locks the hero's skills. Each is placed on or near the hero, who is then moved
 * in or out by WarpTo, and his status flags are read a moment later.
 */
#include "bosses/b6/b6_shared.h"
#include "bosses/boss_test.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"

namespace ember {
namespace {

class B6Shared : public BossTest {
protected:
    void SetUp() override { EnterField(GameMode::CampaignMode); }

    /// An explosion on the hero, or `away` units from him.
    static B6_Skill1Exp& Blast(EnemyObjType key, float away = 0) {
        return EnemyObjPooler::ins->GetObject<B6_Skill1Exp>(key, Hero().object.Position() + Vec2{away, 0});
    }
};

TEST_F(B6Shared, EachWayOfArmingTheExplosionDoesItsOwnHarm) {
    // `holds` stands for the stun flag and `isThrown` for being thrown away. A mine sets the first
    // either way, and its second argument decides about the throw. The turret's call without that
    // argument does neither.
    const struct {
        const char* what;
        std::function<void(B6_Skill1Exp&)> arm;
        bool holds, isThrown;
    } cases[] = {
        {"a mine knocks back", [](auto& blast) { blast.SetUp(100, true); }, true, false},
        {"a mine that does not knock back throws", [](auto& blast) { blast.SetUp(100, false); }, true, true},
        {"a bomb stuns", [](auto& blast) { blast.SetStun(100); }, true, false},
        {"a rocket only hurts", [](auto& blast) { blast.SetUpUlt(100); }, false, false},
        {"a turret only hurts", [](auto& blast) { blast.SetUp(100.f); }, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        // The hero's damage adds up over the cases, so each one is measured against the sum before
        // it.
        const float before = DamageTaken(Hero());
        expected.arm(Blast(EnemyObjType::B6_skill1Exp));
        game.Wait(0.1f);
        EXPECT_EQ(DamageTaken(Hero()) - before, 100);
        EXPECT_EQ(Hero().status.isStun, expected.holds);
        EXPECT_EQ(Hero().isThrownAway, expected.isThrown);
        // The stun or throw must have worn off before the next case, or the rocket would seem to
        // stun because of the bomb before it.
        game.Wait(3.5f);
    }
}

TEST_F(B6Shared, AStunningBlastOnlyCatchesAHeroInItsFirstMoment) {
    B6_Skill1Exp& blast = Blast(EnemyObjType::B6_Skill1Exp2, 3);
    blast.SetStun(100);
    // The blast goes off 3 units away and misses. The hero enters its place only 0.3 seconds
    // later, when it must no longer hurt.
    game.Wait(0.3f);
    Hero().WarpTo(blast.object.Position().x);
    game.Wait(0.1f);
    EXPECT_EQ(DamageTaken(Hero()), 0);
}

TEST_F(B6Shared, TheLockZoneRefusesSkillsWhileTheHeroStandsInIt) {
    Object& zone = EnemyObjPooler::ins->GetObject(EnemyObjType::B6_LockSkill, Hero().object.Position());
    game.Wait(0.1f);
    EXPECT_TRUE(Hero().status.isLockSkill);
    Hero().WarpTo(Hero().object.Position().x + 4);
    game.Wait(0.1f);
    EXPECT_FALSE(Hero().status.isLockSkill);

    // The hero goes back in so that the zone ends around him. No time passes between its end and
    // the last check, so the lock must be lifted by the ending itself and not by his walking out.
    Hero().WarpTo(zone.Position().x);
    game.Wait(0.1f);
    EXPECT_TRUE(Hero().status.isLockSkill);
    EXPECT_TRUE(game.WaitFor([&] { return !zone.IsActive(); }, 8)) << "the zone never ends";
    EXPECT_FALSE(Hero().status.isLockSkill) << "its end left the hero locked";
}

}  // namespace
}  // namespace ember

/*
 * Puts enemies into a running arena, hits them or posts battle events, lets game time pass and
 * checks what became of their health, brain, place and marks. Arrived, Dummy, PlainBoss and Archer
 * supply the fighters, and Hit is the usual way to hurt one. Many tests check once before time
 * passes and once after, so the lengths of the waits matter: they are chosen to fall on a given
 * side of a timer. Managers such as EnemyManager and Fight are shared through their static
 * pointers, and some tests plug their own components into them.
 */
#include <functional>

#include "battle/enemy/boss.h"
#include "battle/enemy/enemy_pooler.h"
#include "battle/enemy/enemy_projectile.h"
#include "battle/enemy/enemy_setup.h"
#include "battle/enemy/enemy_template.h"
#include "battle/enemy/far_attack_ai.h"
#include "battle/fighter/b10_buff.h"
#include "battle/fighter/entity_play_animation.h"
#include "battle/hero/player.h"
#include "battle/hero/player_manager.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/anim/skeleton.h"
#include "support/game_test.h"

namespace ember {
namespace {

struct EnemyTest : GameTest {
    EnemyTest() { EnterArena(); }

    static Enemy& Arrived(std::string_view name, float x = 8) {
        return name.starts_with("MB") ? Spawn(name, x) : SpawnVariant(name, x);
    }

    // A damage of 0 or 1 with a state is used to bring on the reaction without really hurting; 1e6
    // is used as a blow meant to kill.
    static void Hit(Enemy& enemy, float damage, DamageState state = DamageState::None, float time = 0) {
        enemy.TakenDamage(damage, 1, EffectType::None, false, state, time);
    }

    /// The shared bases alone, on a borrowed rig.
    static Boss& PlainBoss() {
        const auto build = [](Object& object) {
            const BaseBossData data{{.bossID = "B0", .skeleAsset = "enemies/e1/mb1"}};
            AssembleEnemy(object.Add<Boss>(data), {data.infor.skeleAsset});
            object.Add<EnemyPlayAnimation>();
            object.Add<EnemyAI>();
        };
        return Instantiate("boss", build, {9, 0}).Get<Boss>();
    }

    // Counts every death posted so far in the test, so a test with several deaths has to compare
    // with an earlier count.
    int Deaths() const { return game.TimesPosted(EventID::OnEnemyDie); }

    /// The buff icons on the field.
    static std::vector<B10_Buff*> Icons() { return Shown<B10_Buff>(); }
};

// The latest gift of damage counts, not their sum; it ends 8 s later, and its icon rides over the fighter it was
// given to. A fallen fighter is given nothing.
TEST_F(EnemyTest, AGiftOfDamageOrASlowShowsAnIconThatFollowsTheFighter) {
    Enemy& enemy = Arrived("E1.1", 4);
    const float base = enemy.status.damage;
    enemy.AddDamage(B10_Buff::kDamageIcon, 0.1f);
    enemy.AddDamage(B10_Buff::kDamageIcon, 0.15f);
    // The second gift replaces the first: adding them would give 1.25 times the base, not 1.15.
    EXPECT_FLOAT_EQ(enemy.status.damage, base * 1.15f);
    ASSERT_EQ(Icons().size(), 2u);
    // The offset is kept rather than the position, so the same value can be compared after the
    // fighter has moved.
    const Vec2 above = Icons()[0]->object.Position() - enemy.object.Position();
    EXPECT_GT(above.y, 0);
    enemy.object.SetX(enemy.object.Position().x + 1.5f);
    game.Wait(0.1f);
    EXPECT_NEAR(Distance(Icons()[0]->object.Position() - enemy.object.Position(), above), 0, 0.01f);
    game.Wait(8);
    EXPECT_FLOAT_EQ(enemy.status.damage, base);
    EXPECT_TRUE(Icons().empty()) << "each icon hides once it has played";

    Hero().AddSlowFx(B10_Buff::kSlowIcon);
    ASSERT_EQ(Icons().size(), 1u);
    const Vec2 over = Icons()[0]->object.Position() - Hero().object.Position();
    Hero().WarpTo(Hero().object.Position().x - 2);
    game.Wait(0.1f);
    EXPECT_NEAR(Distance(Icons()[0]->object.Position() - Hero().object.Position(), over), 0, 0.01f);
    // The slow icon has to play out first, or the check for no icons at the end would count it.
    game.Wait(2);

    Hit(enemy, enemy.status.maxHealth * 2);
    enemy.AddDamage(B10_Buff::kDamageIcon, 0.1f);
    EXPECT_FLOAT_EQ(enemy.status.damage, base);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(EnemyTest, LevelAndTheSendersTabScaleTheRow) {
    Enemy& enemy = Arrived("E1.1");
    const EnemyData& table = EnemyManager::ins->enemyData;
    const EnemyInfor& row = *table.Family("E1").front();
    // Level 3 is two steps above the first, and Elite doubles the result: a row with 100 health
    // and an addHP of 0.1 would come to 2 * 100 * 1.2 = 240.
    enemy.Config(EnemyTemp{row, {.exp = 5, .levelEnemy = 3}, HardMode::Elite});
    EXPECT_FLOAT_EQ(enemy.status.curHealth, 2 * row.hp * (1 + 2 * table.addHP));
    EXPECT_FLOAT_EQ(enemy.status.damage, 2 * row.damage * (1 + 2 * table.addDamage));
    EXPECT_EQ(enemy.expInGame, 12);
}

TEST_F(EnemyTest, OneKilledInAJuggleDiesOnceWhenItLands) {
    Enemy& enemy = Arrived("E1.1");
    const float full = enemy.status.curHealth;
    Hit(enemy, 0, DamageState::ThrownAway, 1);
    // A thrown enemy takes no harm from an ordinary hit until isKeepAway is set. The throw itself
    // dealt 0, so health must still be full.
    Hit(enemy, 1e6f);
    EXPECT_EQ(enemy.status.curHealth, full) << "thrown but not juggled";

    enemy.isKeepAway = true;
    // Both hits are deadly, so a death counted per blow would show as two. None may be posted
    // while the body is in the air, at one second, and exactly one by two and a half.
    Hit(enemy, 1e6f, DamageState::KeepThrown, 0.5f);
    Hit(enemy, 1e6f, DamageState::KeepThrown, 0.5f);
    game.Wait(1);
    EXPECT_EQ(Deaths(), 0);
    game.Wait(1.5f);
    EXPECT_EQ(Deaths(), 1);
    EXPECT_FALSE(enemy.ai->Enabled()) << "the stun's end woke the dead";
}

TEST_F(EnemyTest, OneKilledInAJuggleWithoutAThrowDiesAtOnce) {
    Enemy& enemy = Arrived("E1.1");
    enemy.isKeepAway = true;
    Hit(enemy, 1, DamageState::KeepThrown, 0.5f);
    // Without a ThrownAway before it there is no landing to wait for, so the death is expected at
    // once, with no game time in between.
    Hit(enemy, 1e6f);
    EXPECT_EQ(Deaths(), 1);
}

// One gathered somewhere as its juggle is called hops about that place, and is not drawn back to where it was.
TEST_F(EnemyTest, AJuggleHopsAboutWhereTheFighterIsWhenItBegins) {
    Enemy& enemy = Arrived("E1.1", 8);
    Hit(enemy, 0, DamageState::ThrownAway, 1);
    game.Wait(0.2f);
    enemy.isKeepAway = true;
    enemy.KeepAway(1.5f);
    const Vec2 gathered{2, 2};
    // Moved after KeepAway but before time passes. A centre taken during the call would lie near x
    // = 8, about six units away and far outside the 1.3 allowed below.
    enemy.object.SetPosition(gathered);
    game.Wait(0.8f);
    EXPECT_LT(Distance(enemy.object.Position(), gathered), 1.3f);
}

TEST_F(EnemyTest, NoReactionThatEndsWakesTheDead) {
    using enum DamageState;
    for (const DamageState state : {Stun, IceStun, KnockBack, ThrownAway}) {
        SCOPED_TRACE(static_cast<int>(state));
        Enemy& enemy = Arrived("E1.1");
        Hit(enemy, 1, state, 0.3f);
        game.Wait(0.1f);
        // Dealt through NormalDamage because a thrown enemy ignores an ordinary Hit. The blow
        // lands 0.1 s into a reaction of 0.3 s, and the checks come at 0.6 s, well after the
        // reaction would have ended and switched the brain back on.
        enemy.NormalDamage(1e6f);
        game.Wait(0.5f);
        EXPECT_FALSE(enemy.ai->Enabled());
        EXPECT_EQ(enemy.anim->skeleAnim->CurrentName(EntityPlayAnimation::mainTrack), enemy.anim->dieAnim);
        // This matters most for ThrownAway, where the enemy is killed in the air and must still
        // end on the ground.
        EXPECT_NEAR(enemy.object.Position().y, Resolution::Ins->groundY, 0.01f);
    }
}

TEST_F(EnemyTest, AnApproachIsFasterToTheRight) {
    // Measures how far a fresh enemy walks in a quarter of a second. Each call spawns and hides
    // its own, so the two strides do not depend on which is measured first. From -4 it walks right
    // and from 4 left.
    const auto stride = [&](float x) {
        Enemy& enemy = Arrived("E1.1", x);
        enemy.minRangeSkill = 5;  // Between its two bands it has no choice but to approach.
        enemy.maxRangeSkill = enemy.rangePlusSpeed = 6;
        enemy.ai->ResetLife();
        game.Step();
        const float from = enemy.object.Position().x;
        game.Wait(0.25f);
        enemy.object.Hide();
        return std::abs(enemy.object.Position().x - from);
    };
    EXPECT_NEAR(stride(-4) / stride(4), 1.3f, 0.01f);
}

TEST_F(EnemyTest, OnePooledInAnyStateComesBackNew) {
    // Each leaves something behind that a reused enemy could inherit: a death, a long reaction, a
    // kill in mid-air, or burning, weakened damage and a mark. The times of 9 s outlast the whole
    // round, so a timer that was not cancelled would still be holding the enemy when it is
    // checked.
    const std::function<void(Enemy&)> kStates[] = {
        [](Enemy& enemy) { Hit(enemy, 1e6f); },
        [](Enemy& enemy) { Hit(enemy, 1, DamageState::Stun, 9); },
        [](Enemy& enemy) { Hit(enemy, 1, DamageState::IceStun, 9); },
        [](Enemy& enemy) { Hit(enemy, 1, DamageState::ThrownAway, 9), enemy.isKeepAway = true, Hit(enemy, 1e6f); },
        [](Enemy& enemy) { enemy.AddIgnite(), enemy.AbateDamage(9, 0.5f), enemy.marks->isHasZedMark = true; },
    };
    for (const auto& enterState : kStates) {
        Enemy& enemy = Arrived("E1.1");
        enterState(enemy);
        game.Wait(0.1f);
        EnemyManager::ins->HideAllEnemy();
        EnemyPooler::ins->HideAll();

        // The pool must hand back the very same object; a different one would make the checks
        // below prove nothing.
        ASSERT_EQ(&Arrived("E1.1"), &enemy);
        game.Wait(1.5f);
        EXPECT_TRUE(enemy.ai->IsRunning());
        EXPECT_EQ(enemy.status.curHealth, enemy.status.maxHealth);
        EXPECT_EQ(enemy.status.damage, enemy.status.damage.Base());
        EXPECT_FALSE(enemy.marks->isHasZedMark);
        // It must also be able to die again, once, which a leftover flag from its former life
        // would prevent.
        const int before = Deaths();
        Hit(enemy, 1e6f);
        EXPECT_EQ(Deaths(), before + 1);
        EnemyPooler::ins->HideAll();
    }
}

TEST_F(EnemyTest, ExhaustGivesBackItsOwnShareEvenWhenIgniteCutsIt) {
    Enemy& enemy = Arrived("E1.1");
    const float base = enemy.status.damage;
    enemy.AbateDamage(9, 0.5f);
    enemy.AddExhaust();
    enemy.AddExhaust();
    // Two exhausts count as one. From a base of 100, the halving and a single 0.7 give 35.
    EXPECT_FLOAT_EQ(enemy.status.damage, base * 0.5f * 0.7f);

    enemy.AddIgnite();
    // Ignite ends the exhaust and must return only that share: 35 goes back to 50, not to 100,
    // since the halving still runs.
    EXPECT_FLOAT_EQ(enemy.status.damage, base * 0.5f);
    game.Wait(4);
    // Within four seconds the burn has taken three bites of 6.7% each, which leaves 79.9% of full
    // health.
    EXPECT_NEAR(enemy.GetCurPercentHealth(), 1 - 3 * 0.067f, 1e-4f);
}

TEST_F(EnemyTest, ASwapWakesOnlyBrainsThatNothingElseHolds) {
    Enemy& plain = Arrived("E1.1");
    Enemy& frozen = Arrived("E1.2");
    Hit(frozen, 1, DamageState::IceStun, 1);
    Enemy &stunned = Arrived("E1.1"), &thrown = Arrived("E1.1");
    Hit(stunned, 1, DamageState::Stun, 1);
    Hit(thrown, 1, DamageState::ThrownAway, 0.6f);
    Enemy& entering = Arrived("E1.3");
    entering.Reveal();
    // Stops the free brain as well, so that the swap has one to wake while the other four are held
    // by ice, a stun, a throw and their entrance.
    PostEvent<EventID::OnStopEnemy>();
    EXPECT_FALSE(plain.ai->Enabled());

    PostEvent<EventID::OnSwapHero>();
    EXPECT_TRUE(plain.ai->Enabled());
    const std::array held{&frozen, &stunned, &thrown, &entering};
    for (const Enemy* enemy : held) EXPECT_FALSE(enemy->ai->Enabled());
    // Just longer than the longest hold, which is 1 s: each must then wake by itself, although the
    // swap passed it by.
    game.Wait(1.1f);
    for (const Enemy* enemy : held) EXPECT_TRUE(enemy->ai->Enabled());
}

TEST_F(EnemyTest, NoMiniBossOutlivesTheFight) {
    // References are held because they turn empty when the object is destroyed, which is what the
    // last line checks. One mini boss is healthy and the other already dying, so both ways out are
    // covered.
    const Ref<Enemy> alive = Arrived("MB1"), dying = Arrived("MB18");
    Hit(*dying, 1e6f);
    PostEvent<EventID::OnShowMainMenu>();
    game.Step();
    EXPECT_FALSE(alive || dying);
}

TEST_F(EnemyTest, ABossDeathIsCountedInATrialAndLeavesTheOthersOnTheRoster) {
    Fight::ins->Prepare(GameMode::Trial);
    Enemy& survivor = Dummy(5);
    Boss& boss = PlainBoss();
    boss.Config({.health = 100}, true);
    // PlainBoss builds the boss directly, so its arrival has to be announced by hand.
    PostEvent<EventID::OnEnemySpawn>(boss);
    Hit(boss, 1, DamageState::ThrownAway, 1);
    // A boss shrugs off the throw that would hold a common enemy.
    EXPECT_FALSE(boss.anim->IsHeld());

    // Taken before the killing blow: the boss is gone after the wait, and its plain reference must
    // not be used then.
    const Ref<Boss> fallen = boss;
    Hit(boss, 100);
    // Off the roster at once, while its death is still playing.
    EXPECT_EQ(EnemyManager::ins->enemies, std::vector<Ref<Enemy>>{survivor});
    game.Wait(3);
    EXPECT_EQ(Deaths(), 1);
    EXPECT_FALSE(fallen);
}

TEST_F(EnemyTest, MarksBankRawDamageAndBurstOnce) {
    Enemy& enemy = Dummy(5);
    enemy.decreaseDamage.Set("test", 0.3f);
    enemy.marks->isHasZedMark = true;
    Hit(enemy, 100);
    // Half of the raw 100 is banked. The 30% reduction applies to the health lost but not to the
    // bank, which would otherwise hold 35.
    EXPECT_FLOAT_EQ(enemy.marks->zedMarkDamage, 50);
    EXPECT_FLOAT_EQ(DamageTaken(enemy), 70);

    struct Stacks : Component, IStackedMark {
        void SetUp(int) override {}
    };
    const auto key = PlayerCompositeType::Ekko_DauAn;
    // Added only where no template exists yet, since a hero's own kit may have registered the key
    // already.
    if (!Templates::Has(key)) Templates::Add(key, [](Object& object) { object.Add<Stacks>(); });
    if (!Templates::Has(EffectType::Ekko_PassiveEXP)) Templates::Add(EffectType::Ekko_PassiveEXP, [](Object&) {});
    for (int hit = 0; hit < 4; ++hit) enemy.marks->AddEkkoOrVayneImprint(40, key, true);
    game.Wait(1);
    // Four hits burst once for 40, not 160, and the 30% reduction does not cut the burst to 28.
    EXPECT_FLOAT_EQ(DamageTaken(enemy), 70 + 40);
    EXPECT_EQ(enemy.marks->imprint, 0);
}

/// One that always backs off when the hero is near, and shoots from four units to `reach`.
Enemy& Archer(float x, float reach = 6) {
    const auto build = [](Object& object) {
        AssembleEnemy(object.Add<Enemy>(), {"enemies/e1/e1_1"});
        object.Add<EnemyPlayAnimation>();
        object.Add<FarAttackAI>().percentMoveFarPlayer = 1;
    };
    Enemy& archer = Instantiate("archer", build, {x, 0}).Get<Enemy>();
    archer.Config(EnemyTemp{
        {.hp = 1, .speed = 0.7f, .minRangeNormalAttack = 4, .maxRangeNormalAttack = reach, .rangePlusSpeed = 8}});
    return archer;
}

TEST_F(EnemyTest, ARangedBrainBacksOffBeforeItShoots) {
    // Half a unit from the hero is far inside its nearest shooting distance of 4, so it has to
    // retreat first.
    Enemy& archer = Archer(0.5f);
    ASSERT_TRUE(game.WaitFor([&] { return archer.status.isUsingSkill; }, 5));
    EXPECT_GT(archer.object.Position().x, 2);
    // It walked off to the right, so it must have turned round to face the hero.
    EXPECT_EQ(archer.Forward(), -1);
}

TEST_F(EnemyTest, ARangedBrainBacksOffNoFurtherThanTheEdgeOfTheField) {
    // Past the edge the hero cannot follow, and the fight could not end.
    const float edge = Resolution::Ins->maxSizeX;
    PlayerManager::ins->p->WarpTo(edge - 1.5f);
    // Only half a unit from the hero; to reach its shooting distance of 4 it would have to go 2.5
    // units past the edge.
    Enemy& archer = Archer(edge - 1);
    float farthest = 0;
    ASSERT_TRUE(game.WaitFor(
        [&] {
            // Followed all the way, because the place of the shot alone would not show a step over
            // the edge that was taken back.
            farthest = std::max(farthest, archer.object.Position().x);
            return archer.status.isUsingSkill;
        },
        5))
        << "backed up to the edge, it turns to fight";
    EXPECT_LT(farthest, edge + 0.1f);
}

TEST_F(EnemyTest, ARangedBrainHoldsItsShotUntilItIsInThePicture) {
    // Its reach is wider than half the picture: from where it stands, its shot would come unseen.
    constexpr float kReach = 12, kFrom = 7.5f;
    Enemy& archer = Archer(kFrom, kReach);
    const EnemyAI& brain = archer.object.Get<FarAttackAI>();
    ASSERT_FALSE(brain.IsInView());
    // At 7.5 units the hero is well within the reach of 12, so being out of view is all that holds
    // the shot back.
    EXPECT_FALSE(game.WaitFor([&] { return archer.status.isUsingSkill; }, 5));
    // Four units away is the near end of its range: it may shoot without retreating, and is now in
    // view.
    PlayerManager::ins->p->WarpTo(kFrom - 4);
    ASSERT_TRUE(game.WaitFor([&] { return archer.status.isUsingSkill; }, 5));
    EXPECT_TRUE(brain.IsInView());
}

TEST_F(EnemyTest, AMiniBossCallsForHelpOnce) {
    struct Caller : Component, IReinforcements {
        void SpawnMB() override { ++calls; }
        void SpawnB() override {}
        int calls = 0;
    };
    auto& caller = Instantiate("caller").Add<Caller>();
    EnemyManager::ins->reinforcements = caller;
    Enemy& miniBoss = Arrived("MB1");
    // Leaves 60% and must not call yet. The next two hits leave 40% and 20%: the first brings the
    // call, and the second must not bring another.
    Hit(miniBoss, 0.4f * miniBoss.status.maxHealth);
    EXPECT_EQ(caller.calls, 0);
    for (int i = 0; i < 2; ++i) Hit(miniBoss, 0.2f * miniBoss.status.maxHealth);
    EXPECT_EQ(caller.calls, 1);
}

TEST_F(EnemyTest, InDefenseItBesiegesItsOwnTurretAndThenTheMainOne) {
    struct Field : Component, IDefenseField {
        // Turrets numbered 0, 1 and 2 stand at -6, 0 and 6.
        float TurretX(TurretType turret) const override { return 6.f * (static_cast<float>(turret) - 1); }
        bool IsTurretDestroyed(TurretType) const override { return sidesHaveFallen; }
        bool sidesHaveFallen = false;
    };
    auto& field = Instantiate("turrets").Add<Field>();
    EnemyManager::ins->defenseField = field;
    Fight::ins->Prepare(GameMode::DefenseMode);
    // Out of the way on the far right, so that the enemy meets the turrets first on its way from
    // -11.
    Hero().object.SetX(10);
    Enemy& enemy = Arrived("E1.1", -11);

    for (const float turretX : {-6.f, 0.f}) {
        // An attack still running at the first turret must end, or it would pass for the attack on
        // the second.
        ASSERT_TRUE(game.WaitFor([&] { return !enemy.status.isUsingSkill; }, 3));
        ASSERT_TRUE(game.WaitFor([&] { return enemy.status.isUsingSkill; }, 15));
        EXPECT_NEAR(turretX - enemy.object.Position().x, enemy.attackRangeDefenseMode, 0.45f);
        EXPECT_EQ(enemy.Forward(), 1);
        field.sidesHaveFallen = true;
    }
}

TEST_F(EnemyTest, AShotKeepsItsGoneCastersDamageAndOneThatMissesReturns) {
    Templates::Add(EnemyObjType::E17_Bi, [](Object& object) { object.Add<EnemyProjectile>(Shape::Circle(0.2f)); });
    const auto shoot = [](Vec2 from) -> EnemyProjectile& {
        auto& shot = EnemyObjPooler::ins->GetObject<EnemyProjectile>(EnemyObjType::E17_Bi, from);
        shot.Fly({-10, 0});
        return shot;
    };
    Player& hero = Hero();
    Enemy& caster = Dummy(8, "MB1");
    // Worked out before the caster is exhausted: twice its damage, times the 0.7 that exhaust
    // leaves.
    const float expected = hero.status.curHealth - 2 * 0.7f * caster.status.damage;
    shoot(hero.hitPoint->Position() + Vec2(5, 0)).SetCaster(caster, 2);
    const EnemyProjectile& miss = shoot({5, 3});
    // Comes after SetCaster and still counts, so the shot follows its caster's damage while the
    // caster lives. After the step below the caster is destroyed, and the shot has to hit with the
    // last value it saw.
    caster.AddExhaust();
    game.Step();
    caster.object.Destroy();

    // At 10 units a second the first shot needs about half a second; the other passes overhead,
    // and by now must have gone back to its pool.
    game.Wait(4);
    EXPECT_FLOAT_EQ(hero.status.curHealth, expected);
    EXPECT_FALSE(miss.object.IsActive());
}

TEST_F(EnemyTest, InACrowdOnlyTheNearestTheHeroKeepTheirRimsAndFullFlash) {
    // Three over the limit, so that striking down three later leaves just as many as may be
    // detailed.
    constexpr int kCrowd = static_cast<int>(EnemyManager::kDetailedInCrowd) + 3;
    const float heroX = Hero().object.Position().x;
    std::vector<Enemy*> crowd;
    // Spawned in order of distance from the hero, so an enemy's index is also its rank in the
    // crowd.
    for (int i = 0; i < kCrowd; ++i) crowd.push_back(&Arrived("E1.1", heroX + 3 + 1.5f * static_cast<float>(i)));
    const Enemy& miniBoss = Arrived("MB1", heroX + 25);
    const auto detailed = [](const Enemy* enemy) { return enemy->anim->skeleAnim->detailed; };
    game.Wait(0.05f);
    for (int i = 0; i < kCrowd; ++i) {
        EXPECT_EQ(detailed(crowd[i]), i < static_cast<int>(EnemyManager::kDetailedInCrowd)) << "enemy " << i;
    }
    EXPECT_TRUE(detailed(&miniBoss)) << "the farthest, but a mini boss";

    // As the crowd thins, the rest have theirs back.
    for (int i = 0; i < 3; ++i) EnemyManager::ins->Strike(*crowd[i]);
    game.Wait(0.05f);
    for (int i = 3; i < kCrowd; ++i) EXPECT_TRUE(detailed(crowd[i])) << "enemy " << i;
}

}  // namespace
}  // namespace ember

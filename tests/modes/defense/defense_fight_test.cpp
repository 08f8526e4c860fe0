/*
 * Runs defense fights in the live game and checks how turrets, enemies and results affect one
 * another. Tests strike with `Hit` and `Slay`, or let the enemies do the work, then read health,
 * targets and how often an event was posted. Those counts run on through a whole test, so one that
 * fights twice sees both fights added up. Where a test places its own enemies, it first calls
 * `StopSpawn` so that no wave disturbs the measurement.
 */
#include "battle/hud/on_play_manager.h"
#include "core/pools/effect_type.h"
#include "core/screen/resolution.h"
#include "defense_test.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "modes/campaign/campaign_controller.h"
#include "modes/defense/turret_ai.h"

namespace ember {
namespace {

using enum EventID;

class Defense : public DefenseTest {
protected:
    static Turret& Main() { return *Controller().mainTurret; }
    static Turret& Right() { return *Controller().rightTurret; }

    // ASSERT can't be used in a function that returns a value, so a timeout is only noted here.
    // `at(0)` then throws instead of reading an empty list.
    Enemy& AwaitEnemy() {
        EXPECT_TRUE(game.WaitFor([] { return !Enemies().empty(); }, 8));
        return *Enemies().at(0);
    }
};

TEST_F(Defense, AnUnguardedFieldIsLostByTheMainTurretsFallAndARetryRaisesItAgain) {
    FightDefense(game, kDefenseStages);
    // The hero must outlive the siege, or his death could end the fight before the main turret
    // falls.
    MakeTough(Hero());
    Hero().object.SetX(16);
    // A side turret falls first, and the fight has to go on until the main one follows.
    Hit(*Controller().leftTurret, kEndlessHealth);
    ASSERT_TRUE(game.WaitFor([] { return Main().isDestroy; }, 300));
    EXPECT_TRUE(Shows(fmt::format("0 / {}", Main().maxHealth)));
    game.Until(OnLoseDefenseMode, 3.1f);
    game.Wait(0.5f);
    EXPECT_TRUE(Shows("DEFEAT"));
    EXPECT_TRUE(Shows(fmt::format("Defense Mode: Stage {} - the main turret fell", kDefenseStages)));
    EXPECT_FALSE(Main().object.IsActive());

    game.Tap("fightAgainBtn");
    game.Until(OnLoadNewDefenseMode, 5);
    // The first wave begins about six seconds after a load, so an enemy seen after three would be
    // left over from the lost fight.
    game.Wait(3);
    for (const Ref<Turret>& turret : {Controller().leftTurret, Controller().mainTurret, Controller().rightTurret}) {
        EXPECT_TRUE(turret->object.IsActive());
        EXPECT_EQ(turret->curHealth, turret->maxHealth);
    }
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(Defense, AHitTurretRingsItsGaugeNowAndThenHoweverFastTheBlowsCome) {
    FightDefense(game, 1);
    game.Wait(1);
    const auto rings = [] { return std::ssize(FindVisible("flare")); };
    EXPECT_EQ(rings(), 0);
    Hit(*Controller().rightTurret, 10);
    game.Step();
    EXPECT_EQ(rings(), 1);
    game.Wait(0.5f);
    EXPECT_EQ(rings(), 0);
    // The blows come at equal gaps of about half a second: the first rings, the second is too
    // early, the third rings. If the refused second blow had restarted the delay, the third would
    // be too early as well.
    Hit(*Controller().rightTurret, 10);
    game.Step();
    EXPECT_EQ(rings(), 0) << "too soon after the last";
    game.Wait(0.5f);
    Hit(*Controller().rightTurret, 10);
    game.Step();
    EXPECT_EQ(rings(), 1);
}

TEST_F(Defense, EveryEnemyBesiegesATurretAndCanBeShotDownThere) {
    FightDefense(game, 1);
    Controller().StopSpawn();
    MakeTough(Hero());
    for (const EnemyData* table : {&EnemyManager::ins->enemyData, &EnemyManager::ins->miniBossData}) {
        for (const EnemyInfor& row : table->infors) {
            SCOPED_TRACE(row.name);
            Turret& turret = Rng().Chance(0.5f) ? Right() : *Controller().leftTurret;
            // Without damage the turret can't kill the enemy before it has attacked, and the large
            // health lets it outlast the siege.
            turret.Config({.health = 10'000, .damage = 0});
            turret.object.Get<TurretAI>().timeCdAttack = 5;  // Or its shots could break off every wind-up.
            // Doubling the signed position puts the enemy farther out on the turret's own side: a
            // turret at -8 gives -16.
            const float x = 2 * turret.object.Position().x;
            const Ref<Enemy> enemy = row.name.starts_with('E') ? SpawnVariant(row.name, x) : Spawn(row.name, x);

            // Twice, because a first attack may leave it somewhere else, such as beyond the turret.
            for (int siege = 0; siege < 2; ++siege) {
                EXPECT_TRUE(game.WaitFor([&] { return turret.curHealth < turret.maxHealth; }, 20));
                // The attack must be over before the health is refilled, or its remaining hits
                // would pass for the second siege.
                EXPECT_TRUE(game.WaitFor([&] { return !enemy->status.isUsingSkill; }, 10));
                turret.curHealth = turret.maxHealth;
            }
            // Now any shot that lands kills, which shows that the enemy can be reached where it
            // stands to attack.
            turret.curDamage = kEndlessHealth;
            // A dead enemy may be gone altogether or merely inactive, so the reference is tested
            // before it is used.
            EXPECT_TRUE(game.WaitFor([&] { return !enemy || !enemy->object.IsActive(); }, 15));
            turret.curDamage = 0;
            EnemyManager::ins->HideAllEnemy();
            OnPlayManager::HiddenPoolers();
            Controller().waves->Begin();  // These deaths must not add up to a win.
            // `Begin` starts the waves over, so spawning has to be stopped again before the next
            // row.
            Controller().StopSpawn();
        }
    }
}

TEST_F(Defense, AShooterBeforeATurretInThePictureComesIntoItToShoot) {
    FightDefense(game, 1);
    Controller().StopSpawn();
    MakeTough(Hero());
    const float turretX = Right().object.Position().x;
    const Ref<Enemy> archer = SpawnVariant("E7.1", 2 * turretX);
    // Where the camera shows the turret, but not where the archer would stand.
    Hero().object.SetX(turretX + archer->attackRangeDefenseMode / 2 - Resolution::Ins->cam->HalfSize().x);

    // Say the turret is at 10, the range is 6 and half the camera's width is 9. The hero then
    // stands at 10 + 3 - 9 = 4, and a camera centred on him ends at 13: it shows the turret, but
    // not a stand at full range, 16.
    ASSERT_TRUE(game.WaitFor([] { return Right().curHealth < Right().maxHealth; }, 30));
    // The archer's near edge is compared, so it is enough that part of its body is in the picture.
    EXPECT_LT(archer->col_obj->Get<Collider>().Bounds().min.x, Resolution::Ins->cam->VisibleArea().max.x);
    EXPECT_GT(archer->object.Position().x, turretX) << "it stays on its own side";
}

TEST_F(Defense, TheFirstOutcomeIsFinal) {
    FightDefense(game, 1);
    FightOut();
    // The win is decided but perhaps not yet announced, and the main turret's fall must not turn
    // it into a loss.
    Hit(Main(), kEndlessHealth);
    game.Wait(6);
    EXPECT_EQ(game.TimesPosted(OnWinDefenseMode), 1);
    EXPECT_EQ(game.TimesPosted(OnLoseDefenseMode), 0);

    FightDefense(game, 1);
    AwaitEnemy();
    // Taken before the blows, so that any enemy sent in during the ten seconds after the loss
    // shows up as a difference.
    const int spawned = game.TimesPosted(OnEnemySpawn);
    Hit(Main(), kEndlessHealth);
    // A second cause of defeat in the same fight, which must not announce the loss twice.
    Hero().TakenDamage(kEndlessHealth, 1, EffectType::None);
    game.Wait(10);
    EXPECT_EQ(game.TimesPosted(OnLoseDefenseMode), 1);
    EXPECT_EQ(game.TimesPosted(OnEnemySpawn), spawned);
}

TEST_F(Defense, NeitherAPendingResultNorTheTurretsReachTheNextFight) {
    for (const bool wins : {true, false}) {
        FightDefense(game, 1);
        wins ? FightOut() : Hit(Main(), kEndlessHealth);
        game.Wait(0.3f);
        FightArena(game);
        // `Win` allows four seconds for the announcement, so eight are enough for a stale one to
        // appear in the new fight.
        game.Wait(8);
        EXPECT_EQ(ResultsAnnounced(game, Outcome::Win) + ResultsAnnounced(game, Outcome::Loss), 0);
        EXPECT_EQ(TimeScale(), 1);
        EXPECT_FALSE(Right().object.IsActive());
        EXPECT_TRUE(Enemies().empty());
    }
}

TEST_F(Defense, EnemiesAreEliteByThisModesTabAlone) {
    const auto firstExp = [&](HardMode defenseTab, HardMode campaignTab) {
        CampaignController::ins->hardMode = campaignTab;
        FightDefense(game, 1, defenseTab);
        return AwaitEnemy().expInGame;
    };
    // The other mode's tab is set the opposite way each time, so reading the wrong one would
    // reverse the ratio. C++ doesn't fix which call runs first, but each sets both tabs and starts
    // its own fight.
    EXPECT_GE(firstExp(HardMode::Elite, HardMode::Normal), 2 * firstExp(HardMode::Normal, HardMode::Elite));
}

TEST_F(Defense, ASideTurretKeepsItsTargetThenTurnsToTheNearestAndFallsSilent) {
    FightDefense(game, 1);
    Controller().StopSpawn();
    const float x = Right().object.Position().x;
    Enemy& first = Dummy(x + 5);
    // Lets the turret take aim at the only enemy in reach before nearer ones appear.
    game.Wait(0.1f);
    Enemy &far = Dummy(x - 4), &near = Dummy(x - 2.5f), &outside = Dummy(x + 8);
    game.Wait(1);
    EXPECT_EQ(DamageTaken(first), Right().curDamage);
    EXPECT_EQ(Right().object.Get<TurretAI>().lastTarget.Get(), &first);

    Slay(first);
    game.Wait(1.5f);
    // The turret has passed over the enemy at distance 4 for the one at 2.5, while the one at 8 is
    // out of its reach.
    EXPECT_EQ(DamageTaken(near), Right().curDamage);
    EXPECT_EQ(DamageTaken(far) + DamageTaken(outside), 0);

    Hit(Right(), kEndlessHealth);
    game.Wait(4);
    // Still one shot's worth of damage, so the fallen turret has not fired in these four seconds.
    EXPECT_EQ(DamageTaken(near), Right().curDamage);
    EXPECT_FALSE(Right().object.IsActive());
    EXPECT_TRUE(Fight::ins->IsOpen());
}

TEST_F(Defense, AWinPaysAtOnceAndOnceAndEachTabCountsItsOwnStages) {
    const int firstWin = ShippedDefenseTables().rewardData.rewardInFirstWins[0];
    const int notices = game.TimesPosted(OnPostNoti);
    FightDefense(game, 1);
    Win();
    const auto coins = Save().playerCoin;
    EXPECT_GT(coins, firstWin);
    // Leaves time for a second payment or notice, which the checks below would catch.
    game.Wait(4);
    EXPECT_EQ(game.TimesPosted(OnPostNoti), notices + 1);
    game.Relaunch();
    EXPECT_EQ(Save().playerCoin, coins);
    EXPECT_EQ(Save().maxDefenseModePass, 1);
    EXPECT_EQ(Save().maxDefenseModeElitePass, 0);

    FightDefense(game, 1, HardMode::Elite);
    Win();
    game.Wait(4);
    // The elite tab's first win must not show the sum that belongs to the normal tab.
    EXPECT_FALSE(Shows(std::to_string(firstWin)));
    EXPECT_EQ(Save().maxDefenseModePass, 1);
    EXPECT_EQ(Save().maxDefenseModeElitePass, 1);
}

TEST_F(Defense, AWinCountsThoughThePlayerQuitsBeforeItsPanel) {
    FightDefense(game, 1);
    FightOut();
    // `FightOut` returns as soon as the fight is decided, so the game restarts before the win
    // panel and the reward must already be saved.
    game.Relaunch();
    EXPECT_EQ(Save().maxDefenseModePass, 1);
    EXPECT_GT(Save().playerCoin, ShippedDefenseTables().rewardData.rewardInFirstWins[0]);
}

TEST_F(Defense, BothRetriesKeepTheFightsKills) {
    const auto retry = [&] {
        game.Tap("fightAgainBtn");
        game.Until(OnLoadNewDefenseMode, 5);
        // The save is new, so both numbers start at zero and must agree over all fights of the
        // test.
        EXPECT_EQ(Save().Hero(HeroType::MasterYin).enemyKill, game.TimesPosted(OnEnemyDie));
    };
    FightDefense(game, 1);
    Win();
    retry();

    // Gives the fight that is about to be lost a kill to keep.
    Slay(AwaitEnemy());
    Hit(Main(), kEndlessHealth);
    game.Until(OnLoseDefenseMode, 4);
    game.Wait(0.5f);
    retry();
}

}  // namespace
}  // namespace ember

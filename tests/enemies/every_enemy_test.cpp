/*
 * Runs each row of the enemy and mini boss tables through the same two tests: whether its moves
 * hurt, and whether it recovers from interruptions and death. Begin holds the brain, waits for the
 * enemy to be free, places it at a chosen range and starts one move. Hurts plays that move out
 * until nothing dangerous is left, so damage is credited to the right move. A hook refills the
 * enemy's health after each step, while the hero's losses are read as differences.
 */
#include <set>

#include "battle/enemy/enemy_hazard.h"
#include "core/pools/effect_type.h"
#include "core/screen/resolution.h"
#include "core/tables/tables.h"
#include "enemies/enemy_controller.h"
#include "support/game_test.h"

namespace ember {
namespace {

constexpr float kLongestMove = 12;
constexpr float kLongestHazard = 10;
constexpr float kOnTheGround = 0.1f;

enum class Move { Attack, Skill };

std::vector<const EnemyInfor*> EveryRow() {
    std::vector<const EnemyInfor*> rows;
    for (const EnemyData* table : {&ShippedTables().enemyData, &ShippedTables().miniBossData}) {
        // The rows are handed on as pointers into the shipped tables, so those must stay in place
        // until the tests have run.
        for (const EnemyInfor& row : table->infors) rows.push_back(&row);
    }
    return rows;
}

bool FieldIsClear() {
    return std::ranges::none_of(World::Current().Roots(), [](const Object* root) {
        return root->IsActive() && root->FindInChildren<EnemyHazard>();
    });
}

/// One variant or mini boss against a hero who stands still. Neither dies unless the test says so.
class EveryEnemy : public GameTest, public testing::WithParamInterface<const EnemyInfor*> {
protected:
    EveryEnemy() {
        EnterArena();
        hero = Hero();
        MakeTough(*hero);
        game.afterStep = [this] {
            // The refill comes after a step, so small hits do not add up, but one blow of the full
            // maximum still kills.
            if (enemy && !enemy->isDeath) enemy->status.curHealth = enemy->status.maxHealth;
        };
        SendIn();
    }

    void SendIn() {
        enemy = row.name.starts_with("MB") ? Spawn(row.name, 6) : SpawnVariant(row.name, 6);
        kit = enemy->object.Get<EnemyController>();
    }

    bool HurtsWithin(float seconds) {
        // The hero's health is noted at the call, so damage taken earlier does not count.
        return game.WaitFor([&, before = hero->status.curHealth] { return hero->status.curHealth < before; }, seconds);
    }

    bool IsFree() const { return !kit->IsHeld() && !enemy->status.isUsingSkill; }

    /// Takes over from the brain. `side` is where the enemy stands; `depth` runs from the near edge of the move's range
    /// to the far one.
    void Begin(Move move, float side = 1, float depth = 0.5f) {
        enemy->ai->Hold(BrainHold::Roster, true);
        // A failure here leaves only Begin, and the caller carries on without the move having
        // started.
        ASSERT_TRUE(game.WaitFor([&] { return IsFree(); }, kLongestMove)) << "its last move never ended";
        game.Wait(0.15f);  // A stumble after that move would pull it back from where it is put.
        // With a range of 1 to 3, depth 0.5 gives 2, and side -1 puts the enemy at x = -2.
        const float distance = move == Move::Attack ? Lerp(row.minRangeNormalAttack, row.maxRangeNormalAttack, depth)
                                                    : Lerp(enemy->minRangeSkill, enemy->maxRangeSkill, depth);
        hero->object.SetX(0);
        enemy->object.SetPosition({side * distance, row.startPosY});
        kit->rb->SetVelocity({0, 0});
        // Must follow the placing, since the side it faces depends on where it now stands.
        enemy->ai->FaceTarget();
        move == Move::Attack ? kit->PlayNormalAttack() : kit->PlaySkillAnim(0);
    }

    /// Plays a move out, with all that it leaves on the field.
    bool Hurts(Move move, float side, float depth) {
        const float before = hero->status.curHealth;
        Begin(move, side, depth);
        // Waiting for the hazards too keeps a late hit from being counted for the next move.
        EXPECT_TRUE(game.WaitFor([&] { return IsFree() && FieldIsClear(); }, kLongestMove + kLongestHazard));
        return hero->status.curHealth < before;
    }

    size_t VariantsOf(Move move) const {
        if (!kit->isMB) return 1;
        // The number after "MB" picks the traits, so "MB4" reads those of kit 4.
        const KitTraits& traits = TraitsOf(std::stoi(row.name.substr(2)));
        // A mini boss has two attacks only if its traits say so, but two skills unless it has one
        // of its own.
        return (move == Move::Attack ? traits.hasTwoAttacks : !traits.miniBossSkill) ? 2 : 1;
    }

    void Inflict(DamageState state) {
        // A juggle is a second hit on one who has been thrown.
        if (state == DamageState::KeepThrown) {
            Inflict(DamageState::ThrownAway);
            game.Wait(0.1f);
            enemy->isKeepAway = true;
        }
        enemy->TakenDamage(1, 1, EffectType::None, false, state, 0.4f);
    }

    const EnemyInfor& row = *GetParam();
    Ref<Player> hero;
    Ref<Enemy> enemy;
    Ref<EnemyController> kit;
};

TEST_P(EveryEnemy, HurtsWithEachMoveFromEitherSide) {
    for (const Move move : {Move::Attack, Move::Skill}) {
        for (const float side : {1.f, -1.f}) {
            // Several tries, because mini bosses draw their variant and some moves scatter.
            std::set<int> variantsThatHurt;
            // The depth goes through middle, near and far, 16 tries each at most, and the loop
            // stops once enough variants have hurt.
            for (int i = 0; i < 48 && variantsThatHurt.size() < VariantsOf(move); ++i) {
                if (Hurts(move, side, std::array{0.5f, 0.f, 1.f}[i % 3])) variantsThatHurt.insert(kit->index);
            }
            EXPECT_EQ(variantsThatHurt.size(), VariantsOf(move))
                << (move == Move::Attack ? "attack" : "skill") << " from side " << side;
        }
    }
}

TEST_P(EveryEnemy, FightsOnAfterEveryInterruptionAndReturnsWholeFromItsDeath) {
    ASSERT_TRUE(HurtsWithin(30)) << "it never came in";

    // Those that start above the ground are excused from landing after an interruption.
    const bool flies = row.startPosY > Resolution::Ins->groundY + kOnTheGround;
    const auto isDown = [&] { return enemy->object.Position().y < Resolution::Ins->groundY + kOnTheGround; };
    using enum DamageState;
    for (const Move move : {Move::Attack, Move::Skill}) {
        for (const DamageState state : {Stun, IceStun, ThrownAway, KeepThrown}) {
            for (const float moment : {0.2f, 0.65f, Rng().Range(0.8f, 2.5f)}) {
                SCOPED_TRACE(fmt::format("move {}, state {}, after {} s", int(move), int(state), moment));
                Begin(move);
                // The result does not matter: a move that ends before the moment is simply
                // followed by the hit while the enemy is free.
                static_cast<void>(game.WaitFor([&] { return IsFree(); }, moment));
                Inflict(state);
                ASSERT_TRUE(kit->IsHeld());
                ASSERT_TRUE(game.WaitFor([&] { return IsFree(); }, 2));
                // A move that was only paused would make the enemy busy again in this time.
                game.Wait(0.1f);
                ASSERT_TRUE(IsFree()) << "the move went on";
                ASSERT_GT(enemy->object.Position().y, Resolution::Ins->groundY - 0.1f) << "left under the ground";
                ASSERT_TRUE(flies || game.WaitFor(isDown, 1.5f)) << "left hanging in the air";
            }
        }
    }
    enemy->ai->Hold(BrainHold::Roster, false);
    ASSERT_TRUE(HurtsWithin(30)) << "it did not fight on";

    Begin(Move::Skill);
    game.Wait(0.7f);
    enemy->AddExhaust();
    Inflict(IceStun);
    // Killed while frozen in the middle of a skill, so that as much as possible is left to clean
    // up.
    enemy->NormalDamage(enemy->status.maxHealth);
    // SendIn points enemy at the next one, so the first is kept here for comparison.
    const Ref<Enemy> fallen = enemy;
    EXPECT_TRUE(game.WaitFor([&] { return !fallen->object.IsActive(); }, 5)) << "the corpse stayed";
    EXPECT_TRUE(game.WaitFor(FieldIsClear, kLongestHazard));
    EXPECT_EQ(game.TimesPosted(EventID::OnEnemyDie), 1);
    EXPECT_TRUE(EnemyManager::ins->enemies.empty());

    SendIn();
    if (!kit->isMB) {
        // The pool returns the same object, so anything left from its first life would show in the
        // checks below.
        EXPECT_EQ(enemy, fallen);
    }
    EXPECT_EQ(enemy->status.damage, row.damage);
    EXPECT_EQ(kit->skeleAnim->color.a, 1);
    // Begin left the brain held and nothing here releases it, so the hold must not outlast the
    // death.
    EXPECT_TRUE(HurtsWithin(30)) << "its second life";
}

INSTANTIATE_TEST_SUITE_P(, EveryEnemy, testing::ValuesIn(EveryRow()), [](const auto& row) {
    std::string name = row.param->name;
    // Test names may hold only letters, digits and underscores, so "E11.1" becomes "E11_1".
    std::ranges::replace(name, '.', '_');
    return name;
});

}  // namespace
}  // namespace ember

/*
 * Runs the same demands against the bosses of the shipped table, in both modes, so a boss added
 * there is covered without a new test. Each case enters its mode's field, gets bosses by id and
 * starts attacks through Begin, which treats the normal attack as one more index. Most tests use a
 * Puppet, whose brain is held, so that nothing but the chosen attack happens. The last test is not
 * parameterised and plays a whole campaign level with the bot.
 */
#include <cmath>
#include <set>

#include "bosses/boss_test.h"
#include "core/events/event_bus.h"
#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "core/tables/tables.h"

namespace ember {
namespace {

/// What holds for every boss of the table, in the campaign and in boss mode.
class EveryBoss : public BossTest, public testing::WithParamInterface<std::tuple<std::string, GameMode>> {
protected:
    // Lies outside the skill indices, so the normal attack can share a list with them.
    static constexpr int kNormalAttack = -1;

    void SetUp() override { EnterField(std::get<GameMode>(GetParam())); }

    // Works on a copy, so adding the normal attack does not give the brain an extra skill to draw.
    static std::vector<int> AttacksOf(Enemy& boss) {
        std::vector<int> attacks = boss.object.Get<BossAI>().skillIndices;
        attacks.push_back(kNormalAttack);
        return attacks;
    }

    static void Begin(Enemy& boss, int attack) {
        attack == kNormalAttack ? Driver(boss).PlayNormalAttack() : Driver(boss).PlaySkillAnim(attack);
    }

    const std::string id = std::get<std::string>(GetParam());
};

TEST_P(EveryBoss, CannotBeHurtUntilItHasEnteredAndThenUsesEveryAttack) {
    // Holds the animation that each skill starts with, learned from a model boss. Skills that open
    // alike share one entry, so seeing either of them clears it.
    std::set<std::string_view> openings;
    Enemy& model = Puppet(id);
    for (const int attack : model.object.Get<BossAI>().skillIndices) {
        Begin(model, attack);
        openings.insert(Driver(model).skeleAnim->CurrentName(BossPlayAnimation::mainTrack));
    }
    model.object.Destroy();

    // Spawned without Puppet's shortcut, because here the entrance itself is tested and the brain
    // must choose its own attacks afterwards.
    Enemy& boss = Spawn(id, 3);
    game.Wait(1);
    boss.TakenDamage(100, 1, EffectType::None);
    EXPECT_EQ(DamageTaken(boss), 0);
    ASSERT_TRUE(game.WaitFor([&] { return !boss.status.isImmortal; }, 5));

    const auto hasUsedAll = [&] {
        openings.erase(Driver(boss).skeleAnim->CurrentName(BossPlayAnimation::mainTrack));
        return openings.empty();
    };
    // The hero changes sides of the boss now and then, so that attacks aimed by side are all seen.
    bool isUsedAll = false;
    for (int round = 0; round < 30 && !isUsedAll; ++round) {
        const float side = round % 2 == 0 ? -3.f : 3.f;
        const float x = boss.object.Position().x;
        // Stands the hero 3 to one side, or to the other if that spot is too near the edge. If the
        // limit were 9, a boss at 7 with side 3 would give 10, so the hero goes to 4.
        Hero().WarpTo(std::abs(x + side) < Resolution::Ins->maxSizeX - 1 ? x + side : x - side);
        isUsedAll = game.WaitFor(hasUsedAll, 10);
    }
    EXPECT_TRUE(isUsedAll);
}

// An attack that deals nothing, such as a prison or a rain that foretells a slow, must at least hold or slow the hero.
TEST_P(EveryBoss, EachAttackWarnsThenHurtsOrHoldsAHeroWhoStandsStillAndEnds) {
    constexpr int kCasts = 12;  // Some attacks scatter, or draw one of three outcomes, and may miss.
    bool isHeld = false;
    float speedBefore = 0;  // A slow counts once the attack has begun.
    const auto isTouched = [&] { return DamageTaken(Hero()) > 0 || isHeld; };
    // The flag only ever gets set here, so a hold or slow that lasts a moment is still known when
    // the cast is over.
    game.afterStep = [&] { isHeld |= Hero().status.isLockMove || Hero().status.moveSpeed < speedBefore; };
    Enemy& boss = Puppet(id);
    for (const int attack : AttacksOf(boss)) {
        SCOPED_TRACE(attack);
        MakeTough(Hero());
        isHeld = false;
        // Both parts of isTouched must be false at this point, or the attack would pass without
        // being cast. The loop ends with the first cast that touches the hero.
        for (int cast = 0; cast < kCasts && !isTouched(); ++cast) {
            EnemyObjPooler::ins->HideAll();
            Hero().WarpTo(0);
            boss.object.SetX(2);
            // Taken anew for each cast, so a slow still left from the one before is not counted as
            // a fresh one.
            speedBefore = Hero().status.moveSpeed;
            Begin(boss, attack);
            game.Wait(0.6f);
            EXPECT_FALSE(isTouched()) << "there was no time to see it coming";
            ASSERT_TRUE(Finishes(boss));
            // Gives whatever the cast has launched time to arrive after the boss himself has
            // finished.
            game.Wait(1.5f);
        }
        EXPECT_TRUE(isTouched());
    }
    game.afterStep = [] {};
}

TEST_P(EveryBoss, TheFirstBlowOfEachAttackCanBeDodgedByRunningOrJumping) {
    constexpr std::pair<const char*, float> kDodges[] = {{"Left", 0.55f}, {"Right", 0.55f}, {"Up", 0.3f}};
    constexpr float kSafeFor = 0.15f;
    // A blow hurts or holds: B9's claw only catches the hero, and its blast follows once he is back.
    const auto isHurt = [] { return DamageTaken(Hero()) > 0 || Hero().status.isStun; };
    // The same cast each time, against a hero who has shaken off the last.
    const auto cast = [&](int attack) {
        game.ReleaseAll();
        EnemyManager::ins->HideAllEnemy();
        EnemyObjPooler::ins->HideAll();
        game.Wait(1.6f);
        Hero().WarpTo(0);
        MakeTough(Hero());
        Enemy& boss = Puppet(id, 2.5f);
        game.Wait(1.5f);
        // Seeded directly before the attack, after all the waiting, so that random draws made
        // meanwhile cannot make the repeated casts differ.
        Rng() = Random(7);
        Begin(boss, attack);
        return World::Current().Frame();
    };
    for (const int attack : AttacksOf(Puppet(id))) {
        const auto firstFrame = cast(attack);
        // An attack that does not reach a hero at rest within 8 s has no blow to dodge and is
        // passed over.
        if (!game.WaitFor(isHurt, 8)) continue;
        const float blow = static_cast<float>(World::Current().Frame() - firstFrame) * kStepSeconds;
        // Repeats the cast and presses the button `lead` seconds before the known blow. For a blow
        // at 1.2 s, running starts at 0.65 s and the hero must stay unhurt until 1.35 s.
        const auto escapes = [&](const auto& dodge) {
            const auto [button, lead] = dodge;
            cast(attack);
            game.Wait(blow - lead);
            game.Press(button);
            return !game.WaitFor(isHurt, lead + kSafeFor);
        };
        // One way out is enough; the remaining dodges are not tried once one has worked.
        EXPECT_TRUE(std::ranges::any_of(kDodges, escapes)) << "attack " << attack;
    }
}

TEST_P(EveryBoss, KilledAtAnyMomentOfAnyAttackItIsSoonGone) {
    constexpr int kMoments = 12;
    constexpr float kAftermath = 3;  // What it has launched may still call on it.
    Hero().status.isImmortal.Set("test");
    Enemy& model = Puppet(id);
    for (const int attack : AttacksOf(model)) {
        SCOPED_TRACE(attack);
        const auto firstFrame = World::Current().Frame();
        Begin(model, attack);
        ASSERT_TRUE(Finishes(model));
        const float seconds = static_cast<float>(World::Current().Frame() - firstFrame) * kStepSeconds;

        std::vector<Ref<Enemy>> bosses;
        for (int i = 0; i < kMoments; ++i) bosses.emplace_back(Puppet(id));
        for (const auto& boss : bosses) Begin(*boss, attack);
        // The attacks began together, and the deaths are spread from the first moment to the last.
        // If an attack takes 2.2 s, the twelve bosses die 0.2 s apart, from 0 to 2.2 s.
        for (const auto& boss : bosses) {
            boss->NormalDamage(boss->status.maxHealth);
            game.Wait(seconds / (kMoments - 1));
        }
        game.Wait(kAftermath);
        // The reference is false once the boss is destroyed; the pointer difference gives his
        // place in the row.
        for (const auto& boss : bosses) EXPECT_FALSE(boss) << "killed at moment " << &boss - bosses.data();
    }
}

TEST_P(EveryBoss, NothingItHadBegunSpoilsItsVictoryPose) {
    Hero().status.isImmortal.Set("test");
    std::vector<Ref<Enemy>> bosses{Puppet(id)};
    const std::vector<int> attacks = AttacksOf(*bosses[0]);
    while (bosses.size() < attacks.size()) bosses.emplace_back(Puppet(id));
    // One boss per attack, all begun together, so a single victory cuts into each attack one
    // second in.
    for (size_t i = 0; i < attacks.size(); ++i) Begin(*bosses[i], attacks[i]);
    game.Wait(1);
    PostEvent<EventID::OnDisableOnLose>();
    game.Wait(5);
    for (const auto& boss : bosses) EXPECT_TRUE(Driver(*boss).IsPlaying("win"));
}

TEST_F(BossTest, TheFirstStageEndsWithABossThatTheBotCanFell) {
    FightCampaign(game, kLevelsPerStage);
    MakeTough(Hero());
    bool metBoss = false;
    // Looks for a boss at each step, because he is gone from the enemy list by the time the level
    // is won.
    game.afterStep = [&] {
        for (const auto& enemy : EnemyManager::ins->GetAllEnemy()) metBoss |= enemy->kind == EnemyKind::Boss;
    };
    // The bot's own result is not needed: the win must be announced exactly once, and a boss must
    // have been met on the way.
    static_cast<void>(RunBot(game, 600));
    EXPECT_TRUE(metBoss);
    EXPECT_EQ(ResultsAnnounced(game, Outcome::Win), 1);
}

std::vector<std::string> BossIDs() {
    std::vector<std::string> ids;
    for (const BossInitInfor& boss : ShippedTables().bossData.data) ids.push_back(boss.bossID);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(, EveryBoss,
                         testing::Combine(testing::ValuesIn(BossIDs()),
                                          testing::Values(GameMode::CampaignMode, GameMode::BossMode)),
                         [](const auto& test) {
                             // Joins id and mode with an underscore, since test names allow only
                             // letters, digits and underscores and must differ from one another.
                             return fmt::format("{}_{}", std::get<0>(test.param), NameOf(std::get<1>(test.param)));
                         });

}  // namespace
}  // namespace ember

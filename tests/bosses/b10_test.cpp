#include <algorithm>
#include <functional>
#include <set>

#include "battle/hero/player.h"
#include "bosses/b10/b10_play_animation.h"
#include "bosses/b10/b10_skills.h"
#include "bosses/boss_test.h"
#include "core/events/event_bus.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

using B10 = BossTest;
using Skill = B10_PlayAnimation::Skill;

B10_PlayAnimation& Oracle(Enemy& boss) { return boss.object.Get<B10_PlayAnimation>(); }

/// The next objects the pool will hand out for that key, and the marks they carry.
struct Fallers {
    Fallers(EnemyObjType key, int count) {
        for (int i = 0; i < count; ++i) objects.emplace_back(EnemyObjPooler::ins->GetObject(key));
        for (const auto& object : objects) object->Hide();
    }

    const B10_LandingMark& MarkOf(const Object& object) const {
        if (auto* star = object.Find<B10_SaoBang>()) return star->mark;
        if (auto* star = object.Find<B10_Ult>()) return star->mark;
        return object.Get<B10_MSB>().mark;
    }
    int Out() const {
        return static_cast<int>(std::ranges::count_if(objects, [](const Ref<Object>& o) { return o->IsActive(); }));
    }
    int Marked() const {
        return static_cast<int>(std::ranges::count_if(
            objects, [&](const Ref<Object>& o) { return o->IsActive() && MarkOf(*o).IsShown(); }));
    }

    std::vector<Ref<Object>> objects;
};

struct Falling {
    Skill skill;
    EnemyObjType key;
    int count;
};
// In boss mode the barrage comes in three waves, each called as the one before falls.
constexpr Falling kFalling[] = {{Skill::kFallingStars, EnemyObjType::B10_SaoBang, 3},
                                {Skill::kStarBarrage, EnemyObjType::B10_Ult, 15},
                                {Skill::kColourRain, EnemyObjType::B10_MSB, 14}};

// Whatever falls is marked where it will land from its call until it lands, so that a hit is seen coming.
TEST_F(B10, EachFallingThingIsMarkedWhereItLandsWellBeforeItHits) {
    EnterField(GameMode::BossMode);
    for (const auto& [skill, key, count] : kFalling) {
        SCOPED_TRACE(skill);
        Enemy& boss = Puppet("B10", 4);
        boss.ai->p = Hero().object;
        Hero().WarpTo(0);
        MakeTough(Hero());
        const Fallers fallers(key, count);
        Driver(boss).PlaySkillAnim(skill);
        ASSERT_TRUE(game.WaitFor([&] { return fallers.Out() > 0; }, 5));
        float firstHit = -1, elapsed = 0;  // From the first call.
        bool isEveryOneMarked = true, isOnTheGround = true;
        int landed = 0;
        game.afterStep = [&] {
            elapsed += DeltaTime();
            if (firstHit < 0 && DamageTaken(Hero()) > 0) firstHit = elapsed;
            for (const auto& object : fallers.objects) {
                if (!object->IsActive()) continue;
                const B10_LandingMark& mark = fallers.MarkOf(*object);
                const bool isAbove = object->Position().y > Resolution::Ins->groundY + 0.5f;
                // A thing still high above the ground has its mark; one that has come down has none.
                if (isAbove && object->Position().y > 0) isEveryOneMarked &= mark.IsShown();
                if (!isAbove) landed += mark.IsShown() ? 0 : 1;
                if (mark.IsShown()) {
                    isOnTheGround &= std::abs(mark.Position().y - Resolution::Ins->groundY) < 0.01f;
                }
            }
        };
        EXPECT_EQ(fallers.Marked(), fallers.Out()) << "every one called is marked at once";
        ASSERT_TRUE(Finishes(boss));
        game.Wait(3);
        game.afterStep = [] {};
        EXPECT_TRUE(isEveryOneMarked);
        EXPECT_TRUE(isOnTheGround);
        if (skill == Skill::kFallingStars) {
            EXPECT_GT(landed, 0) << "a star that lies on the ground has no mark";  // The others end as they land.
        }
        EXPECT_EQ(fallers.Marked(), 0) << "all have landed";
        if (skill == Skill::kFallingStars) {
            EXPECT_GE(firstHit, 0) << "the middle star falls on the hero";
        }
        if (firstHit >= 0) {
            EXPECT_GE(firstHit, 0.6f) << "the first hit comes well after the first mark";
        }
        boss.object.Destroy();
        game.Wait(2);
    }
}

// Cut before they fall, her death or her victory puts away what she had called and its marks; what already falls
// keeps its own.
TEST_F(B10, ACutCastTakesAwayTheMarksOfWhatWillNotFall) {
    const struct {
        const char* name;
        std::function<void(Enemy&)> cut;
    } cuts[] = {{"death", [](Enemy& boss) { boss.NormalDamage(boss.status.maxHealth); }},
                {"victory", [](Enemy&) { PostEvent<EventID::OnDisableOnLose>(); }}};
    for (const auto& [name, cut] : cuts) {
        for (const auto& [skill, key, count] : kFalling) {
            SCOPED_TRACE(fmt::format("{} {}", name, static_cast<int>(skill)));
            EnterField(GameMode::BossMode);
            Hero().status.isImmortal.Set("test");
            Enemy& boss = Puppet("B10", 4);
            const Fallers fallers(key, count);
            Driver(boss).PlaySkillAnim(skill);
            ASSERT_TRUE(game.WaitFor([&] { return fallers.Out() > 0; }, 5));
            game.Wait(0.1f);
            const int marked = fallers.Marked();
            cut(boss);
            game.Step();
            EXPECT_LT(fallers.Marked(), marked);
            EXPECT_EQ(fallers.Marked(), fallers.Out()) << "nothing is left waiting with its mark";
            game.Wait(3);
            EXPECT_EQ(fallers.Marked(), 0);
        }
    }
}

TEST_F(B10, StarsThatPassThroughTheHeroHealTheBossAndStarsThatOnlyLandDoNot) {
    for (const auto& [mode, heal] : {std::pair{GameMode::CampaignMode, 0.02f}, {GameMode::BossMode, 0.03f}}) {
        EnterField(mode);
        Enemy& boss = Puppet("B10", 4);
        boss.NormalDamage(boss.status.maxHealth / 2);
        const float wounded = boss.status.curHealth;
        Hero().WarpTo(0);
        Driver(boss).PlaySkillAnim(Skill::kFallingStars);
        ASSERT_TRUE(Finishes(boss));
        game.Wait(2);
        EXPECT_GT(DamageTaken(Hero()), 0);
        EXPECT_NEAR(boss.status.curHealth - wounded, heal * boss.status.maxHealth, 1) << "the middle star alone";

        // Over a decoy far from the hero, the stars only land.
        MakeTough(Hero());
        boss.ai->p = Instantiate("decoy", {}, {-6, Resolution::Ins->groundY});
        const float before = boss.status.curHealth;
        Driver(boss).PlaySkillAnim(Skill::kFallingStars);
        ASSERT_TRUE(Finishes(boss));
        game.Wait(2);
        EXPECT_EQ(DamageTaken(Hero()), 0);
        EXPECT_EQ(boss.status.curHealth, before);
        boss.object.Destroy();
    }
}

// Each colour of the rain foretells its gift: red more damage for 8 s, green health, blue a slow on the hero.
TEST_F(B10, TheRainsColourForetellsWhatFollowsItsEnd) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B10", 4);
    boss.ai->p = Hero().object;
    Hero().WarpTo(0);
    std::set<int> seen;
    for (int cast = 0; cast < 20 && seen.size() < 3; ++cast) {
        game.Wait(9);  // Every gift of the cast before has ended.
        boss.status.curHealth = boss.status.maxHealth / 2;
        const float damage = boss.status.damage, speed = Hero().status.moveSpeed;
        Driver(boss).PlaySkillAnim(Skill::kColourRain);
        ASSERT_TRUE(Finishes(boss));
        const int colour = Oracle(boss).chooseColor;
        seen.insert(colour);
        SCOPED_TRACE(colour);
        EXPECT_NEAR(boss.status.damage, colour == B10_PlayAnimation::kMoreDamage ? damage * 1.1f : damage, 0.01f);
        EXPECT_NEAR(boss.status.curHealth, boss.status.maxHealth * (colour == B10_PlayAnimation::kHeal ? 0.57f : 0.5f),
                    1);
        EXPECT_NEAR(Hero().status.moveSpeed, colour == B10_PlayAnimation::kSlow ? speed / 2 : speed, 0.01f);
        game.Wait(8.5f);
        EXPECT_NEAR(boss.status.damage, damage, 0.01f) << "the gift of damage lasts 8 s";
        EXPECT_NEAR(Hero().status.moveSpeed, speed, 0.01f) << "the slow lasts 4 s";
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(B10, TheBallGrowsHarmlessInHerHandsThenHitsForItsOwnShare) {
    for (const GameMode mode : {GameMode::CampaignMode, GameMode::BossMode}) {
        EnterField(mode);
        Enemy& boss = Puppet("B10", 5);
        Hero().WarpTo(4.2f);  // Under the hands that hold the ball.
        Driver(boss).PlaySkillAnim(Skill::kGrowingBall);
        game.Wait(0.9f);
        EXPECT_EQ(DamageTaken(Hero()), 0);
        Hero().WarpTo(-3);
        ASSERT_TRUE(game.WaitFor([&] { return DamageTaken(Hero()) > 0; }, 5));
        EXPECT_NEAR(DamageTaken(Hero()), Driver(boss).SkillDamage(Skill::kGrowingBall), 1);
        boss.object.Destroy();
    }
}

// Aimed at a decoy, the ball flies to the decoy, and the blue rain slows no one, for a decoy has no feet to slow.
TEST_F(B10, ADecoyDrawsTheBallAndShrugsOffTheSlow) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B10", 4);
    Hero().WarpTo(-6);
    const float speed = Hero().status.moveSpeed;
    boss.ai->p = Instantiate("decoy", {}, {1, Resolution::Ins->groundY});
    Driver(boss).PlaySkillAnim(Skill::kGrowingBall);
    ASSERT_TRUE(Finishes(boss));
    game.Wait(2);
    EXPECT_EQ(DamageTaken(Hero()), 0) << "the ball went to the decoy, not to the hero";

    bool hasSlowed = false;
    for (int cast = 0; cast < 20 && !hasSlowed; ++cast) {
        Driver(boss).PlaySkillAnim(Skill::kColourRain);
        ASSERT_TRUE(Finishes(boss));
        hasSlowed = Oracle(boss).chooseColor == B10_PlayAnimation::kSlow;
        EXPECT_EQ(Hero().status.moveSpeed, speed);
        game.Wait(9);
    }
    EXPECT_TRUE(hasSlowed) << "the rain never fell blue";
}

// Stars already falling when the Oracle is gone still hurt for the damage she gave them, and heal no one.
TEST_F(B10, StarsThatOutliveTheOracleKeepTheirDamage) {
    EnterField(GameMode::CampaignMode);
    Enemy& boss = Puppet("B10", 4);
    Hero().WarpTo(0);
    const float damage = Driver(boss).SkillDamage(Skill::kFallingStars);
    Driver(boss).PlaySkillAnim(Skill::kFallingStars);
    ASSERT_TRUE(game.WaitFor([&] { return !boss.status.isUsingSkill; }, 5));
    boss.object.Destroy();
    ASSERT_TRUE(game.WaitFor([&] { return DamageTaken(Hero()) > 0; }, 3));
    EXPECT_NEAR(DamageTaken(Hero()), damage, 1);
}

// The moon's flight takes its time in proportion to the throw's length, but never less than 0.4 of a full throw's.
TEST_F(B10, TheMoonFliesForItsThrowsShareOfItsTimeAndNoLessThanTwoFifths) {
    EnterField(GameMode::CampaignMode);
    Hero().WarpTo(9);  // Behind the thrower.
    const float y = Resolution::Ins->groundY + 1;
    for (const auto& [length, share] : {std::pair{2.f, 0.4f}, {7.f, 0.5f}, {14.f, 1.f}}) {
        SCOPED_TRACE(length);
        auto& moon = EnemyObjPooler::ins->GetObject<B10_AnhTrang>(EnemyObjType::B10_AnhTrang, {6, y});
        moon.Throw(6 - length);
        const float full = moon.timeMove;
        float flown = 0;
        ASSERT_TRUE(game.WaitFor(
            [&] {
                flown += DeltaTime();
                return !moon.object.IsActive();
            },
            3));
        EXPECT_NEAR(flown, full * share, 0.05f);
    }
}

}  // namespace
}  // namespace ember

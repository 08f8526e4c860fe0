/*
 * Counts and follows what one boss sends out: bullet fans, prisons, pets, meteors and a ball that
 * carries smaller ones. Watch takes pool objects before a cast and notes after each game step
 * which of them have come out, so that short-lived ones are counted as well. Prisons, pets and the
 * ball are also taken from the pool directly, where the test needs them at a chosen place. The
 * prison tests keep the hero's speeds from before the first hold, since a held hero's own speed is
 * 0.
 */
#include "battle/enemy/look_up_target.h"
#include "battle/hero/player.h"
#include "bosses/b7/b7_pet.h"
#include "bosses/b7/b7_play_animation.h"
#include "bosses/b7/b7_prison.h"
#include "bosses/b7/b7_shots.h"
#include "bosses/boss_test.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"

namespace ember {
namespace {

class B7 : public BossTest {
protected:
    /// Takes that many objects of a key and puts them back, so that the next casts take these, and counts those
    /// shown since.
    class Watch {
    public:
        // The default of 24 leaves room above the largest number expected, 21 bullets.
        Watch(B7& test, EnemyObjType key, int count = 24) : test_(test) {
            // The objects are all taken first and hidden afterwards. Hiding each at once would let
            // the pool hand out the same one again, and the list would hold duplicates.
            for (int i = 0; i < count; ++i) taken_.emplace_back(EnemyObjPooler::ins->GetObject(key));
            for (const Ref<Object>& object : taken_) object->Hide();
            wasActive_.assign(taken_.size(), false);
            // The hook keeps a pointer to this Watch, which is why it cannot be copied and why the
            // destructor replaces the hook. There is a single hook, so two Watches must not live
            // at the same time: the later one would silence the earlier.
            test_.game.afterStep = [this] { Note(); };
        }
        ~Watch() {
            test_.game.afterStep = [] {};
        }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        /// Counts each showing, for a pool takes a hidden object again.
        void Note() {
            for (size_t i = 0; i < taken_.size(); ++i) {
                const bool isActive = taken_[i]->IsActive();
                // Only the change from hidden to shown counts. An object out for ten steps adds 1,
                // and one that is hidden and later shown again adds 2 in all.
                if (isActive && !wasActive_[i]) ++shown_;
                wasActive_[i] = isActive;
            }
        }
        int Shown() const { return shown_; }
        int Active() const {
            return static_cast<int>(std::ranges::count_if(taken_, [](const Ref<Object>& o) { return o->IsActive(); }));
        }
        std::vector<Ref<Object>> taken_;

    private:
        B7& test_;
        std::vector<bool> wasActive_;
        int shown_ = 0;
    };

    // Both signs are required, since a prison locks the movement and also sets the speed to 0.
    static bool IsHeld() { return Hero().status.isLockMove && Hero().status.moveSpeed == 0; }
    static B7_NgucPhep& Prison(float x) {
        auto& prison =
            EnemyObjPooler::ins->GetObject<B7_NgucPhep>(EnemyObjType::B7_NgucPhep, {x, Resolution::Ins->groundY});
        // Taking the prison from the pool only places it; this call starts it.
        prison.OnInstance();
        return prison;
    }
};

TEST_F(B7, BossModeFiresThreeFansCallsThreePrisonsAndFivePets) {
    using enum GameMode;
    using enum B7_PlayAnimation::Skill;
    const struct {
        GameMode mode;
        int bullets, prisons, pets;
    } cases[] = {{CampaignMode, 7, 1, 3}, {BossMode, 21, 3, 5}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(NameOf(expected.mode));
        EnterField(expected.mode);
        const auto count = [&](EnemyObjType key, int skill, float seconds) {
            Enemy& boss = Puppet("B7");
            // The Watch must exist before the cast, so that the cast takes the objects it knows.
            // It ends with the call, which frees the hook for the next count.
            Watch watch(*this, key);
            Driver(boss).PlaySkillAnim(skill);
            game.Wait(seconds);
            boss.object.Destroy();
            // Everything is put away before the next skill is counted. The result does not suffer,
            // for Shown keeps what it has counted even when the objects are hidden.
            EnemyObjPooler::ins->HideAll();
            return watch.Shown();
        };
        EXPECT_EQ(count(EnemyObjType::B7_Skill1Bullet, kBulletFan, 2), expected.bullets);
        EXPECT_EQ(count(EnemyObjType::B7_NgucPhep, kPrison, 2), expected.prisons);
        EXPECT_EQ(count(EnemyObjType::B7_Pet, kPets, 7), expected.pets);
    }
}

TEST_F(B7, OverlappingPrisonsHoldTheHeroUntilTheLastOneLetsGo) {
    EnterField(GameMode::CampaignMode);
    MakeTough(Hero());
    Hero().WarpTo(0);
    const float dash = Hero().status.moveOnSkill, pace = Hero().status.moveSpeed;
    // A dash of 0 would look the same held or free, and the check for its return would prove
    // nothing.
    ASSERT_GT(dash, 0);
    const auto isFree = [&] {
        return !Hero().status.isLockMove && Hero().status.moveSpeed == pace && Hero().status.moveOnSkill == dash;
    };

    Prison(0);
    ASSERT_TRUE(game.WaitFor(IsHeld, 1.5f));
    game.Wait(0.2f);
    // When this prison closes, the hero's speed is already 0. If it noted that as the speed to
    // give back, he would stay rooted after it let go, so the test compares with the values read
    // before the first one.
    Prison(0.3f);  // It holds a hero whom the first has already stopped.
    // The first prison lets go within this time, as it started earlier. The second must keep him
    // for all of the 5.5 seconds and then free him within the next 1.5.
    EXPECT_FALSE(game.WaitFor(isFree, 5.5f)) << "freed while the second still held";
    EXPECT_TRUE(IsHeld());
    EXPECT_TRUE(game.WaitFor(isFree, 1.5f)) << "the last one let go without giving back the speeds";

    B7_NgucPhep& hidden = Prison(0);
    ASSERT_TRUE(game.WaitFor(IsHeld, 1.5f));
    // A prison put away in the middle of its hold must give back the lock and both speeds within
    // one step, not at the end of its normal time.
    hidden.object.Hide();
    game.Step();
    EXPECT_TRUE(isFree());
}

TEST_F(B7, NoPrisonFormsUnderAHeroWhoIsHeldSoCastsInARowLetHimGo) {
    EnterField(GameMode::CampaignMode);
    Hero().WarpTo(0);
    Enemy& boss = Puppet("B7", 5);
    Watch watch(*this, EnemyObjType::B7_NgucPhep);
    const auto cast = [&] {
        Driver(boss).PlaySkillAnim(B7_PlayAnimation::kPrison);
        ASSERT_TRUE(Finishes(boss));
    };
    cast();
    ASSERT_TRUE(game.WaitFor(IsHeld, 1.5f));
    game.Wait(1);
    cast();
    // The skill itself runs to its end, but no second prison comes out, so the hold is not
    // prolonged.
    EXPECT_EQ(watch.Shown(), 1);
    EXPECT_TRUE(game.WaitFor([] { return !IsHeld(); }, 4.3f)) << "held past the first prison's time";

    cast();
    EXPECT_EQ(watch.Shown(), 2) << "a free hero gets one again";
}

TEST_F(B7, MeteorsCalledUpStandParallelAndGoWithTheBossIfNotLoosed) {
    EnterField(GameMode::CampaignMode);
    Watch watch(*this, EnemyObjType::B7_NormalThienThach, 6);
    Enemy& boss = Puppet("B7");
    Driver(boss).PlayNormalAttack();
    game.Wait(0.5f);
    std::vector<Ref<Object>> placed;
    // Gathered in the order in which the Watch took them, which is also the order the pool hands
    // them out in. The spacing check depends on it.
    for (const Ref<Object>& meteor : watch.taken_) {
        if (meteor->IsActive()) placed.push_back(meteor);
    }
    ASSERT_EQ(placed.size(), 3U);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_LT(Distance(placed[i]->Right(), placed[0]->Right()), 1e-3f);
        // Neighbours stand 2 apart, so the three lie at 0, 2 and 4 from the first.
        EXPECT_NEAR(placed[i]->Position().x - placed[0]->Position().x, 2.f * static_cast<float>(i), 1e-3f);
        EXPECT_EQ(placed[i]->Get<B7_NormalThienThach>().r2->Velocity(), Vec2(0)) << "it rests until loosed";
    }
    EXPECT_LT(placed[0]->Right().x, 0) << "toward the hero on the left";

    boss.NormalDamage(boss.status.maxHealth);
    game.Step();
    // Active is asked here and not Shown, because the three meteors have been out and stay in that
    // count.
    EXPECT_EQ(watch.Active(), 0);
}

TEST_F(B7, APetGoesOffOnceOnReachingTheHeroOrWhereverItsRunEnds) {
    EnterField(GameMode::CampaignMode);
    MakeTough(Hero());
    Hero().WarpTo(0);
    const float groundY = Resolution::Ins->groundY;
    for (const float direction : {-1.f, 1.f}) {
        SCOPED_TRACE(direction);
        // Made anew for each direction, so that the count starts at 0 and the first object in the
        // list is the blast of this pet.
        Watch blasts(*this, EnemyObjType::B6_skill1Exp, 4);
        auto& pet = EnemyObjPooler::ins->GetObject<B7_Pet>(EnemyObjType::B7_Pet, {3, groundY});
        pet.OnInstance(10, direction);
        game.Wait(6);
        EXPECT_EQ(blasts.Shown(), 1);
        // The blast may be hidden again after six seconds, but its object still stands where it
        // went off.
        const float blastX = blasts.taken_[0]->Position().x;
        if (direction < 0) {
            EXPECT_NEAR(blastX, 0, 1.2f) << "it stops at the hero";
        } else {
            EXPECT_GT(blastX, 6) << "it runs its time out";
        }
    }
}

TEST_F(B7, TheBallsClusterSwellsAndSpreadsAndEachSmallBallEndsAtItsFirstHit) {
    EnterField(GameMode::CampaignMode);
    MakeTough(Hero());
    Hero().WarpTo(0);
    constexpr float kDamage = 10;
    auto& ball =
        EnemyObjPooler::ins->GetObject<B7_MagicBall>(EnemyObjType::B7_Magicball, {4, Resolution::Ins->groundY + 0.9f});
    ball.OnInstance(kDamage, {-1, 0});
    // The sum of the small balls' distances from their carrier. It grows as the cluster opens,
    // while the flight of the whole leaves it unchanged.
    const auto spread = [&] {
        float sum = 0;
        for (const auto& small : ball.balls) sum += Distance(small->object.Position(), ball.object.Position());
        return sum;
    };
    const float startSpread = spread();
    game.Wait(0.3f);
    EXPECT_GT(spread(), startSpread);
    EXPECT_GT(ball.balls[0]->object.LocalScale().x, LookUpTarget::kStartScale);

    ASSERT_TRUE(game.WaitFor([] { return DamageTaken(Hero()) > 0; }, 3));
    game.Step();
    const auto gone = std::ranges::count_if(ball.balls, [](const auto& small) { return !small->object.IsActive(); });
    // Each small ball may hurt once for 10, so a total of 20 needs at least two of them gone.
    // Balls that vanished without a hit do not break the rule, hence the comparison instead of an
    // equality.
    EXPECT_GE(gone * kDamage, DamageTaken(Hero())) << "a small ball that hit is still out";
    EXPECT_TRUE(ball.object.IsActive()) << "the carrier flies on";
}

}  // namespace
}  // namespace ember

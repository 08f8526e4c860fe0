/*
 * Puts every registered hero through the same demands, whatever the skills do. Each skill is cast
 * at the centre and cut at a series of moments by a stun, a throw, a swap or a death, and after
 * each cut the hero on the field must be standing, steerable and free of leftovers. The fixture
 * takes the hero as its parameter, so each demand becomes one test per hero. The last test plays a
 * whole level through the buttons.
 */
#include "battle/hero/hero_test.h"
#include "core/pools/templates.h"
#include "heroes/heroes.h"

namespace ember {
namespace {

/// Seconds into a skill: close together while its animations play, then wider for what it leaves running.
constexpr std::array kMoments{0.02f, 0.12f, 0.25f, 0.4f, 0.55f, 0.8f, 1.25f};
constexpr float kLongestEffect = 12;
/// A skill that no stun cuts, such as Kataria's spin, runs on to its end before the hero is free.
constexpr float kLongestUnstoppable = 4;

std::vector<HeroType> HeroesWithAKit() {
    // The list is made while tests are being registered, before any fixture exists, so it brings a
    // world of its own for the length of the call.
    const World world;
    RegisterHeroes();
    std::vector<HeroType> heroes;
    for (const HeroType type : EnumValues<HeroType>()) {
        // Hero types without a template are passed over, so a new hero joins these tests by being
        // registered.
        if (Templates::Has(type)) heroes.push_back(type);
    }
    return heroes;
}

/// What every kit owes, whatever its skills are.
class EveryHero : public HeroTest, public testing::WithParamInterface<HeroType> {
protected:
    void Enter(std::optional<HeroType> support = {}) {
        EnterArena(GetParam(), support);
        // Has to survive the whole series of cuts with the dummy beside it.
        MakeTough(Hero());
        Dummy(2);
    }

    /// Starts the skill in the middle of the field, whatever its cool-down says.
    void Cast(Skill skill, float thenWait) {
        Hero().WarpTo(0);
        Hero().input->Face(1);
        Hero().driver->PlaySkill(skill);
        game.Wait(thenWait);
    }

    // Being free to act is not enough. A cut skill never reaches its own end, so whatever it
    // switched on is looked for as well: immunity, reduced damage, after-images, or a push that
    // still moves the hero.
    void ExpectInControl() {
        const Player& hero = Hero();
        ASSERT_TRUE(game.WaitFor([&] { return hero.CanLeave() && !hero.anim->IsHeld() && hero.status.isGrounded; },
                                 kLongestUnstoppable))
            << Playing();
        EXPECT_NEAR(Height(), 0, 0.3f);
        EXPECT_FALSE(hero.GetImmotalStatus());
        EXPECT_EQ(hero.decreaseDamage, 0);
        EXPECT_FALSE(hero.anim->skeleAnim->afterImage);
        const float x = X();
        game.Wait(0.05f);
        // Allows 0.01 in 0.05 s, so even a drift of 0.2 units a second is about the limit.
        EXPECT_NEAR(X(), x, 0.01f) << "slides";
        EXPECT_LT(Walk("Left", 0.1f), 0);
    }

    void CutEverySkillAtEveryMoment(const std::function<void()>& cut) {
        Enter();
        for (const Skill skill : kSkills) {
            for (const float moment : kMoments) {
                SCOPED_TRACE(testing::Message() << "skill " << IndexOf(skill) + 1 << " at " << moment);
                Cast(skill, moment);
                cut();
                // The ASSERT inside leaves only that helper. This one stops the series, which
                // would otherwise go on with a hero who never came free.
                ASSERT_NO_FATAL_FAILURE(ExpectInControl());
            }
        }
        // Waited once, after all the cuts, so that boosts to damage or speed have run out before
        // they are compared with the base values.
        game.Wait(kLongestEffect);
        const Status& status = Hero().status;
        EXPECT_EQ(status.damage, status.damage.Base());
        EXPECT_EQ(status.moveSpeed, status.moveSpeed.Base());
        EXPECT_EQ(Playing(), "idle");
    }
};

// The reactions are called directly, since an immune hero would ignore the hit that carries them.

TEST_P(EveryHero, TheFirstHitLandsInFrontAndSparesWhoStandsBehind) {
    EnterArena(GetParam());
    MakeTough(Hero());
    Hero().input->Face(1);
    const Enemy& ahead = Dummy(1.2f);
    // Closer than the enemy ahead, so it is spared for its side and not for its distance.
    const Enemy& behind = Dummy(-0.5f);
    game.Step();
    game.Tap("A");
    game.Wait(0.6f);
    EXPECT_GT(DamageTaken(ahead), 0);
    EXPECT_EQ(DamageTaken(behind), 0);
}

TEST_P(EveryHero, IsSoundAfterAStunAtAnyMoment) {
    CutEverySkillAtEveryMoment([] { Hero().Stun(0.1f); });
}

TEST_P(EveryHero, IsSoundAfterAThrowAtAnyMoment) {
    CutEverySkillAtEveryMoment([] { Hero().ThrownAway(0.2f); });
}

TEST_P(EveryHero, IsSoundAfterASwapAtAnyMoment) {
    // Goes through a swap's steps by hand on a hero without a partner, so the same one is back
    // after 0.1 s and can be checked at once.
    CutEverySkillAtEveryMoment([this] {
        Player& hero = Hero();
        hero.Leave();
        hero.object.Hide();
        game.Wait(0.1f);
        hero.Enter({0, Resolution::Ins->groundY});
        hero.driver->Return();
    });
}

TEST_P(EveryHero, StaysDownAndHandsOverAfterFallingInAnySkill) {
    // The partner must be another hero, or the wait below could not tell the hand-over from no
    // change.
    const HeroType partner = GetParam() == HeroType::MasterYin ? HeroType::Lena : HeroType::MasterYin;
    for (const Skill skill : kSkills) {
        // Two moments only, 0.12 and 0.55, since each fall ends the fight and needs a new arena.
        for (const float moment : {kMoments[1], kMoments[4]}) {
            SCOPED_TRACE(testing::Message() << "skill " << IndexOf(skill) + 1 << " at " << moment);
            Enter(partner);
            Cast(skill, moment);
            Hero().Dead();
            game.Wait(1.5f);
            // By now the cut skill must not have replaced the fall with an animation of its own.
            EXPECT_EQ(Playing(), "die");
            ASSERT_TRUE(game.WaitFor([=] { return Hero().infor.heroType == partner && !Hero().isSwapping; }, 5));
            // Hero() is the partner by now, who must not inherit anything from the skill or the
            // fall.
            ASSERT_NO_FATAL_FAILURE(ExpectInControl());
        }
    }
}

TEST_P(EveryHero, WinsTheFirstLevelByTheButtonsAlone) {
    ChooseTeam(GetParam());
    FightCampaign(game, 1);
    EXPECT_EQ(RunBot(game, 180), Outcome::Win);
}

// Tests are named by hero instead of by number. The framework wants such names unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, EveryHero, testing::ValuesIn(HeroesWithAKit()),
                         [](const auto& hero) { return std::string(NameOf(hero.param)); });

}  // namespace
}  // namespace ember

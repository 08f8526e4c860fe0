/*
 * Drives the hero through buttons, fingers and keys, and judges by what follows: position, height,
 * animation, damage or posted events. Input is only part of the story, since a press may be
 * carried out at once, kept until the hero is free, or refused by a lock, a pause or a cooldown.
 * The waits between presses decide which of these a test meets. Where a test loops over cases in
 * one arena, it puts the hero back at 0 before each.
 */
#include "engine/platform/input.h"
#include "hero_test.h"

namespace ember {
namespace {

using HeroInput = HeroTest;

TEST_F(HeroInput, EachPressIsOneHitOfTheComboAndNoneIsLost) {
    EnterArena();
    const struct {
        int presses;
        float apart;
    } cases[] = {{1, 0}, {2, 0.1f}, {3, 0}, {3, 0.2f}, {2, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.presses << " presses " << c.apart << " s apart");
        Hero().WarpTo(0);
        // A new dummy for each case, so its damage starts from nothing and must equal the number
        // of presses times the hero's damage.
        const Enemy& dummy = Dummy(1.1f);
        for (int i = 0; i < c.presses; ++i) {
            game.Tap("A");
            game.Wait(c.apart);
        }
        game.Wait(1.5f);
        EXPECT_NEAR(DamageTaken(dummy), c.presses * Hero().status.damage, 0.1f);
        EXPECT_EQ(Playing(), "idle");
    }
}

TEST_F(HeroInput, TheWalkEndsWithTheReleaseEvenAfterAnAttackAndAtTheFieldsEdge) {
    EnterArena();
    EXPECT_NEAR(Walk("Left", 1), -Hero().status.moveSpeed, 0.3f);
    EXPECT_EQ(Hero().Facing(), -1);

    game.Press("Right");
    game.Step();
    game.Tap("A");
    game.Wait(0.7f);
    game.Release("Right");
    game.Step();
    // Measured after the release has had a step to act; from here even a slow drift left over from
    // the attack would show.
    const float stop = X();
    game.Wait(0.5f);
    EXPECT_NEAR(X(), stop, 0.001f);

    Walk("Right", 5);
    EXPECT_EQ(X(), Resolution::Ins->maxSizeX);
}

TEST_F(HeroInput, AThumbMaySlideBetweenTheMoveButtonsAndTheLaterOfTwoKeysCounts) {
    EnterArena();
    Input& input = World::Current().Use<Input>();
    const auto heading = [&] {
        // The first wait lets a change of input take effect, the second measures the movement.
        // Less than 0.01 in 0.1 s counts as standing still.
        game.Wait(0.1f);
        const float from = X();
        game.Wait(0.1f);
        return std::abs(X() - from) < 0.01f ? 0 : Sign(X() - from);
    };
    const Vec2 left = ScreenCenter(*FindVisible("Left").at(0)), right = ScreenCenter(*FindVisible("Right").at(0));
    input.PressFinger(1, left);
    EXPECT_EQ(heading(), -1);
    // The finger goes across without being lifted, so the left button must let go and the right
    // one take over in a single move.
    input.MoveFinger(1, right);
    EXPECT_EQ(heading(), 1);
    input.ReleaseFinger(1, right);
    EXPECT_EQ(heading(), 0);

    input.PressKey(Key::Right);
    input.PressKey(Key::Left);
    EXPECT_EQ(heading(), -1);
    // Right has been held all along, so it takes over again without a new press.
    input.ReleaseKey(Key::Left);
    EXPECT_EQ(heading(), 1);
}

TEST_F(HeroInput, KeysPressTheirButtonsButNotAHiddenOne) {
    const auto type = [&](Key key) {
        Input& input = World::Current().Use<Input>();
        input.PressKey(key);
        input.ReleaseKey(key);
        game.Step();
    };
    // F and Tab leave the hero idle here, where no spell is equipped and no second hero was
    // brought.
    const std::pair<Key, std::string_view> cases[] = {{Key::A, "attack1"},   {Key::Q, "skill1"}, {Key::W, "skill2_1"},
                                                      {Key::E, "skill3"},    {Key::R, "skill4"}, {Key::Up, "jump1"},
                                                      {Key::Space, "jump1"}, {Key::F, "idle"},   {Key::Tab, "idle"}};
    for (const auto& [key, animation] : cases) {
        EnterArena();
        type(key);
        EXPECT_EQ(Playing(), animation);
    }
    EXPECT_EQ(game.TimesPosted(EventID::OnUsingSpell) + game.TimesPosted(EventID::OnStopEnemy), 0);

    Equip(SpellType::Heal);
    EnterArena(HeroType::MasterYin, HeroType::Lena);
    type(Key::Escape);
    type(Key::F);
    type(Key::Tab);
    // Escape has stopped the time, so the F and Tab just typed must post nothing.
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(game.TimesPosted(EventID::OnUsingSpell) + game.TimesPosted(EventID::OnStopEnemy), 0) << "in the pause";
    type(Key::Escape);
    type(Key::F);
    // Exactly one: the F typed in the pause was dropped, not saved up for the resume.
    EXPECT_EQ(game.TimesPosted(EventID::OnUsingSpell), 1);
    type(Key::Tab);
    game.Until(EventID::OnSwapHero, 1);
}

TEST_F(HeroInput, AnAirAttackHoldsTheHeroUpAndTheJumpThenGoesOn) {
    EnterArena();
    game.Press("Right");
    game.Tap("Up");
    // Let go right after the take-off, so the distance gained after the attack comes from the jump
    // itself and not from a held button.
    game.Release("Right");
    game.Wait(0.25f);
    game.Tap("A");
    const float height = Height();
    ASSERT_GT(height, 1.5f);
    game.Wait(0.3f);
    // Without the hold the hero would have risen or fallen during these 0.3 s.
    EXPECT_NEAR(Height(), height, 0.01f);

    ASSERT_TRUE(game.WaitFor([] { return Playing() == "jump2"; }, 1));
    const float x = X();
    ASSERT_TRUE(game.WaitFor([] { return Playing() == "idle"; }, 1));
    EXPECT_GT(X(), x + 1);
    EXPECT_NEAR(Height(), 0, 0.05f);
}

TEST_F(HeroInput, ASkillPressedDuringTheComboPlaysOnceTheHeroIsFree) {
    EnterArena();
    const struct {
        Skill skill;
        const char* button;
        int hits;
        float after;
    } cases[] = {{Skill::Q, "Q", 1, 0.15f}, {Skill::E, "E", 2, 0.1f}, {Skill::R, "R", 1, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " after " << c.hits << " hits");
        Hero().WarpTo(0);
        for (int i = 0; i < c.hits; ++i) {
            game.Tap("A");
            game.Wait(0.1f);
        }
        game.Wait(c.after);
        // Guards the case itself: if the hero were already free, the skill would start at once and
        // the test would prove nothing about waiting.
        ASSERT_TRUE(Hero().status.isUsingSkill) << "pressed while the hero is busy";
        game.Tap(c.button);
        game.Wait(1.5f);
        // A running cooldown is the sign that the kept press was carried out.
        EXPECT_FALSE(CountDownSkill::Ins->Of(c.skill).isReady);
        game.Wait(4);
    }
}

TEST_F(HeroInput, LocksRefuseTheirButtonsAndACoolDownStandsStillInAPause) {
    EnterArena();
    const CoolDown& wait = CountDownSkill::Ins->Of(Skill::E);
    Hero().SetLockSkill(true);
    Hero().SetLockMove(true);
    game.Tap("E");
    game.Tap("Up");
    EXPECT_EQ(Walk("Right", 0.3f), 0);
    EXPECT_NEAR(Height(), 0, 0.05f);
    // A refused press must not cost the cooldown either.
    EXPECT_TRUE(wait.isReady);

    Hero().SetLockSkill(false);
    game.Tap("E");
    game.Wait(2);
    // Pressed while the skill is still cooling down; had this restarted it, nearly the full time
    // would remain below instead of 2 s less.
    game.Tap("E");
    game.Tap("pauseBtn");
    game.Wait(3);
    // Only the 2 s before the pause count. If the 3 s in the pause counted too, 5 s would be gone.
    EXPECT_NEAR(wait.remaining, wait.full - 2, 0.15f);
    game.Tap("btnResume");
    game.Wait(wait.full - 2);
    EXPECT_TRUE(wait.isReady);
}

}  // namespace
}  // namespace ember

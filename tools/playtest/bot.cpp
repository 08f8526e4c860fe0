/*
 * Plays fights by pressing the game's own buttons. `RunBout` alternates a decision with a fixed
 * stretch of game time until a new result is announced or the time runs out. A decision looks at
 * the nearest enemy, then either walks and turns towards it or stops and taps one button. Move
 * buttons stay pressed from one decision to the next, while taps are released at once.
 */
#include "playtest/bot.h"

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/hero/count_down_skill.h"
#include "battle/hero/player.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_play_animation.h"
#include "engine/physics/collider.h"
#include "playtest/fights.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

// The reaches are compared with the distance to the near side of a body, not to its middle.
constexpr float kMeleeReach = 0.9f;
constexpr float kDeepInBody = 0.3f;
constexpr float kShootingReach = 4;
constexpr float kStandingReachUp = 1.5f;
constexpr float kLowHealth = 0.3f, kHurtHealth = 0.6f;

bool Shoots(HeroType hero) {
    using enum HeroType;
    return hero == Ashen || hero == Lucy || hero == KraJin || hero == Valkyrie || hero == JinX;
}

/// A skill that only mends, and would waste a healthy hero's time.
bool Rests(HeroType hero, Skill skill) { return hero == HeroType::MasterYin && skill == Skill::W; }

/// The two thumbs: one stays on a move button, the other taps.
class Bot {
public:
    explicit Bot(Playtest& game) : game_(game) {}

    void Decide() {
        // Back from another window, a player takes up the fight that waited.
        if (game_.CanTap("btnResume")) return game_.Tap("btnResume");
        const Player* hero = PlayerManager::ins->p.Get();
        const Enemy* enemy = hero ? GetNearestEnemy(EnemyManager::ins->enemies, hero->object) : nullptr;
        // `Walk(0)` lets go of both move buttons, so the hero does not run on without a target.
        if (!enemy || hero->isDeath) return Walk(0);

        const Vec2 at = hero->object.Position();
        const Rect body = enemy->col_obj->Get<Collider>().Bounds();
        const float toward = Sign(body.Center().x - at.x);
        // Negative inside the body. For a body from 3 to 4, a hero at 1 has a gap of 2, and one at
        // 3.4 has -0.4, deep enough to attack whichever way it faces.
        const float gap = std::max(body.min.x - at.x, at.x - body.max.x);
        const bool inReach = gap < (Shoots(hero->infor.heroType) ? kShootingReach : kMeleeReach);
        // Turning for the middle of a body that is all around would overshoot it again and again.
        const bool isFacingIt = toward == hero->Facing() || gap < -kDeepInBody;
        // Walking also turns the hero, so it serves both a distant enemy and one behind.
        if (!inReach || !isFacingIt) return Walk(toward);

        Walk(0);
        // Jumps at an enemy whose lower edge is well overhead; while in the air it attacks
        // instead.
        Tap(body.min.y > at.y + kStandingReachUp && hero->status.isGrounded ? "Up" : ChooseAttack(*hero));
    }

private:
    // The checks run from most to least urgent, and the plain attack is what remains.
    const char* ChooseAttack(const Player& hero) {
        if (hero.status.isUsingSkill) return "A";
        const CountDownSkill& panel = *CountDownSkill::Ins;
        // The counter moves only when health is low and a swap is possible. Odd counts tap the
        // swap, and even ones fall through to the attacks.
        if (hero.GetCurPercentHealth() < kLowHealth && PlayerManager::ins->CanSwap() && ++swapUrge_ % 2)
            return "swapBtn";
        if (panel.HasMastery() && panel.ExpertCoolDown().isReady) return "Expert";
        if (WantsSpell(hero)) return "Spell";

        // Looked up by the skill's index, so it must keep the order of `Skill`; the loop below has
        // its own order of preference.
        constexpr const char* kButtons[] = {"Q", "W", "E", "R"};
        for (const Skill skill : {Skill::R, Skill::E, Skill::Q, Skill::W}) {
            if (Rests(hero.infor.heroType, skill) && hero.GetCurPercentHealth() > kHurtHealth) continue;
            if (panel.IsCanUseSkill(skill) && !hero.status.isLockSkill && hero.driver->CanPlaySkill(skill))
                return kButtons[IndexOf(skill)];
        }
        return "A";
    }

    static bool WantsSpell(const Player& hero) {
        const std::optional<SpellType> spell = CountDownSkill::Ins->EquippedSpell();
        // Flash is never cast, and Heal waits until health is below 85 percent.
        if (!spell || !CountDownSkill::Ins->SpellCoolDown().isReady || spell == SpellType::Flash) return false;
        return spell != SpellType::Heal || hero.GetCurPercentHealth() < 0.85f;
    }

    void Walk(float direction) {
        // The opposite button is released before the new one is pressed, so the two are not held
        // together.
        if (direction >= 0) game_.Release("Left");
        if (direction <= 0) game_.Release("Right");
        if (direction != 0) Hold(direction < 0 ? "Left" : "Right");
    }

    void Hold(const char* button) {
        // A button already held is not pressed again, so `Walk` can be repeated at every decision.
        if (!game_.IsHolding(button) && game_.CanTap(button)) game_.Press(button);
    }

    void Tap(const char* button) {
        Hold(button);
        game_.Release(button);
    }

    Playtest& game_;
    int swapUrge_ = 0;  // The swap may be cooling down, so every other tap goes on fighting.
};

}  // namespace

std::optional<Outcome> RunBot(Playtest& game, float seconds) { return RunBout(game, seconds).outcome; }

Bout RunBout(Playtest& game, float seconds, float decisionsASecond) {
    // At 60 steps a second, 4 decisions a second are 15 steps apart. A rate above the step rate
    // still waits one step.
    const int stepsPerDecision = std::max(1, static_cast<int>(std::lround(kStepsPerSecond / decisionsASecond)));
    const float decisionSeconds = static_cast<float>(stepsPerDecision) * kStepSeconds;
    // Results announced before this bout are counted first, so only a rise ends it.
    const int wins = ResultsAnnounced(game, Outcome::Win), losses = ResultsAnnounced(game, Outcome::Loss);
    Bot bot(game);
    Bout bout;
    // Counts whole steps to avoid drift. The last decision still waits in full, so a bout can run
    // slightly past `seconds`.
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0 && !bout.outcome; steps -= stepsPerDecision) {
        // Read before the wait, so the stretch in which the fight ends still counts towards time
        // and health.
        const bool wasOpen = Fight::ins->IsOpen();
        bot.Decide();
        game.Wait(decisionSeconds);
        if (const Player* hero = PlayerManager::ins->p.Get(); hero && wasOpen) {
            bout.seconds += decisionSeconds;
            bout.health = Clamp01(hero->GetCurPercentHealth());
        }
        if (ResultsAnnounced(game, Outcome::Win) > wins) bout.outcome = Outcome::Win;
        // Checked second, so if both were announced in one stretch, the loss stands.
        if (ResultsAnnounced(game, Outcome::Loss) > losses) bout.outcome = Outcome::Loss;
    }
    // A move button may still be held when the loop ends, and would carry on into whatever
    // follows.
    game.ReleaseAll();
    return bout;
}

}  // namespace ember

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/fighter/entity_play_animation.h"
#include "battle/fighter/event_answers.h"
#include "battle/hero/player.h"
#include "core/services/audio_types.h"

namespace ember {

inline constexpr float kHeroGravity = 5;

/// The base of every hero kit (docs/heroes.md). It walks, jumps, lands, chains the three-hit combo and reacts to
/// hits; a kit fills in the tables below and overrides the hooks that its skills need.
class PlayerPlayAnimation : public EntityPlayAnimation {
public:
    /// An animation that stands in for another while `useTwins` is set. Hooks always hear the plain name.
    struct Twin {
        std::string plain, twin;
    };
    /// While `isOpen` holds, a press of one of `skills` that is ready is taken even though a skill runs: `end` closes
    /// what runs, then the pressed skill plays as a fresh press would. A press shortly before the opening counts.
    struct BreakOff {
        std::vector<Skill> skills;
        std::function<bool()> isOpen;
        std::function<void()> end;
    };
    /// While `isOpen` holds, a press of `skill`, ready or not, calls `cast` in place of the skill.
    struct SecondCast {
        Skill skill;
        std::function<bool()> isOpen;
        std::function<void()> cast;
    };

    Ref<Player> playerInfor;
    int direction = 0;  ///< Of the jump under way: -1, 0 or 1.

    std::string moveName = "run", jump1 = "jump1", jump2 = "jump2", jump3 = "jump3";
    std::string attack1 = "attack1", attack2 = "attack2", attack3 = "attack3";
    std::vector<AudioType> attackSounds;      ///< Of the combo's hits, played at their "attack" events.
    std::vector<std::string> dashAnimations;  ///< In these, "move" pushes at `status.moveOnSkill`.
    std::vector<std::string> turnAnimations;  ///< Like the combo, these set `isCanMoveOnSkill`.
    std::vector<Skill> selfTimedSkills;       ///< The kit starts their cool-downs, not the press.
    std::vector<Twin> twins;
    bool useTwins = false;
    std::vector<BreakOff> breakOffs;  ///< Asked by the input before anything else, after `secondCasts`.
    std::vector<SecondCast> secondCasts;
    float moveTimeScale = 1.3f;
    float jumpTimeScale = 5;
    bool hasJumpSound = true, hasJumpDust = true;

    virtual void PlaySkill1() {}
    virtual void PlaySkill2() {}
    virtual void PlaySkill3() {}
    virtual void PlaySkill4() {}
    void PlaySkill(Skill skill);
    /// That skill's cool-down has ended.
    virtual void CallBackSkill(Skill /*skill*/) {}
    bool IsSelfTimed(Skill skill) const;
    /// Whether the fight allows that skill now, ready as it may be. A press that it refuses is not taken.
    virtual bool CanPlaySkill(Skill /*skill*/) const { return true; }

    virtual void PlayNormalAttack();
    virtual void PlayMove();
    virtual void PlayJump(int jumpDirection);
    virtual void PlayIdleAfterMove() { PlayIdle(); }
    void PlayIdle() override;
    void PlayGetHit(float time) override;
    void PlayDie() override;
    TrackEntry& PlayOn(int track, std::string_view animation, bool loop, float timeScale) override;

    /// Ends a stun and gives the control back.
    void Cleanse() { EndStun(); }
    /// Turns toward the held move button.
    void CheckSwap();
    /// Kicks up dust.
    void ShowDash(float scaler = 1);
    /// Plays an effect from the file beside the rig once, facing as the hero does.
    Object& ShowKitEffect(std::string_view effect, Vec2 position) const;
    /// Sets the body going the way the hero faces, unless he is held in place.
    void Dash(float unitsPerSecond);

    /// For `Player::Leave` and the roster.
    void Leave();
    void Return();

    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() final;
    void OnCollisionEnter(Collider& other) override;

protected:
    // What a kit overrides. The three animation hooks hear every track, after the shared handling.

    virtual void OnAnimationStart(std::string_view /*animation*/) {}
    /// Answers the rig's `event` in `animation` (by its plain name), after the shared handling. Declare answers in the
    /// kit's constructor: they are checked against the rig when the hero is made.
    void When(std::string_view animation, std::string_view event, EventAnswers::Answer answer) {
        answers_.Add(animation, event, std::move(answer));
    }
    /// Hears every end but those of the combo, the jump, the walk and the idle. A skill that has ended on the main
    /// track and is still there afterwards gives way to the idle.
    virtual void OnCompleteskill(std::string_view /*animation*/) {}
    /// The one place to undo a running skill: a stun, a throw, death or a swap has cut it. May be called with no
    /// skill running. The tracks, the body and `skillTimers` are reset for you.
    virtual void CancelSkill() {}
    /// The one place to end what outlasts a stun: the hero has died or is swapped out. `lastingTimers` are cancelled
    /// just before, and `CancelSkill` has run.
    virtual void EndLasting() {}
    /// The hero is swapped out (after `EndLasting`), and is on the field again or for the first time.
    virtual void OnLeave() {}
    virtual void OnReturn() {}

    /// The speed at which a "move" event pushes the body; nothing ignores the event.
    virtual std::optional<float> PushSpeed(std::string_view animation) const;
    /// The number of a hit of the combo, from 1, or 0 for any other animation.
    virtual int ComboHit(std::string_view animation) const;
    /// The "call" event of that hit: plays the next one if it is queued.
    virtual void ChainCombo(int hit);
    virtual void OnCompleteNormalAttack(std::string_view animation);
    virtual void OnCompleteJump(std::string_view animation);
    /// The hero, who was not `isGrounded`, has touched the ground.
    virtual void ChangeStateOnGrounded();

    /// For a self-timed skill that moves the hero: false while he is held in place, or else starts its cool-down.
    bool TryDashSkill(Skill skill);

    /// The plain name of what the main track plays.
    std::string_view MainAnimation() const { return PlainName(skeleAnim->CurrentName(mainTrack)); }
    Status& GetStatus() const { return entity->status; }

    /// Owns the timers, routines and tweens that must end when a skill is cut.
    TimerOwner skillTimers;
    /// Owns those that outlast a stun or a throw, and end at death or a swap.
    TimerOwner lastingTimers;

private:
    void OnStart(TrackEntry& entry) final;
    void OnEvent(TrackEntry& entry, const std::string& event) final;
    void OnComplete(TrackEntry& entry) final;
    void OnControlChanged(bool inControl) final;
    void ClearOnThrowAway() final;
    float LandingHeight() const final;

    std::string_view PlainName(std::string_view played) const;
    bool IsJump(std::string_view animation) const;
    bool IsSkill(std::string_view animation) const;
    void NoteAction(std::string_view animation);
    void EndGetHit();
    void EndLastingSkills();
    bool IsSharedEvent(std::string_view animation, std::string_view event) const;

    EventAnswers answers_;
    Tween getHitCt_;
};

}  // namespace ember

#pragma once

#include "battle/hero/player_attack.h"
#include "battle/hero/player_play_animation.h"
#include "heroes/ekko/shadow_ekko.h"

namespace ember {

/// Ekko, the clockmaker. Q throws a sphere that comes back, W lays a field that shields him and stuns, E is a dash
/// that he may follow within three seconds with a blink onto the nearest enemy, and R takes him back to where his
/// shadow walks, a few moments behind him, in a blast that heals. His blows stack a mark that bursts on the third.
class Ekko_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeOnE = 3;
    static constexpr float timeOnW = 5;
    static constexpr float kShieldShare = 0.05f;  ///< Of his health, held by W's shield.
    static constexpr float kRewindHeal = 0.1f;    ///< Of his health, given back by R.
    static constexpr float timeDelay = 2;         ///< How far behind him his shadow walks.

    Ref<Object> middleTarget;  ///< Where the spheres start and return to.
    Ref<PlayerAttack> normalBox;
    Ref<PlayerAttack> skill3Box;

    Ekko_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    void CallBackSkill(Skill skill) override;

    /// W's field has taken him in.
    void PlaySkill2_Shield();

    bool IsOnE() const { return isOnE_; }
    bool IsOnFirstE() const { return isOnFirstE_; }
    bool IsOnW() const { return isOnW_; }
    /// The shadow that R takes him back to, if there is one now.
    const ShadowEkko_Input* Shadow() const { return shadow_.Get(); }

    void Update() override;
    void OnDestroy() override;

private:
    void OnAnimationStart(std::string_view animation) override;
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;
    void OnReturn() override;

    void ThrowSphere(Vec2 from);
    void LobSphere();
    void EndShield(bool isShown);
    void OpenRecast();
    bool CanRecast() const;
    void Recast();
    void PlaySkill3_2();
    void StopCount();
    void Blink();
    void Rewind();

    void MakeShadow();
    void DestroyShadow();

    Tween countDownE_;
    Tween countDownW_;
    Ref<ShadowEkko_Input> shadow_;
    Replay replay_;
    bool isOnE_ = false;
    bool isOnFirstE_ = false;
    bool isOnW_ = false;
};

}  // namespace ember

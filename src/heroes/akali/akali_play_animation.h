#pragma once

#include "battle/hero/player_attack.h"
#include "battle/hero/player_play_animation.h"

namespace ember {

/// Akali, the night moth: a close-range assassin whose E and R come in two steps. Q throws a fan of knives that heal
/// her for each enemy they cut, W raises two smoke rings that rain kunai, E hops her back behind a dart that marks what
/// it meets, and a second press dashes her to the mark; R is a stunning dash that a second press within
/// `timeUltWindow` seconds follows with a longer one. E and R start their cool-downs at the second step, or when its
/// window lapses.
class Akali_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float timeUlt1 = 0.3f, timeUlt2 = 0.3f;  ///< Of the first and the second R dash.
    static constexpr float ult1Reach = 4, ult2Reach = 6;
    static constexpr float timeUltWindow = 3;  ///< For the second R cast.
    static constexpr float timeMark = 4;       ///< For the E dash.
    static constexpr float timeDashE = 0.3f;
    static constexpr float timeBWSpawn = 0.06f;  ///< Between two puffs of dust along the E dash.

    Ref<Object> skill1ShootPoint;  ///< Where the Q fan leaves her hand.
    Ref<PlayerAttack> at3;         ///< The combo's last hit and the E dash.
    Ref<PlayerAttack> ultAtk;      ///< The R dashes.

    Akali_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;

    /// A dart has left a mark: the E dash may follow for `timeMark` seconds. `cast` is the throw that made it; the
    /// mark of a throw that no longer counts is put away at once.
    void SetUpDauAn(Object& mark, int cast);
    int DartCast() const { return dartCast_; }

    bool IsCanUseSkill3_2() const { return isCanUseSkill3_2; }
    bool IsCanUseUlt2() const { return isCanUseUlt2; }
    const Ref<Object>& Mark() const { return dauAn; }

private:
    enum class UltStep { None, WindUp, Dash, Recovery };

    void PlaySkill3_2();
    void PlaySkill4_Lan2();
    void DashToMark();
    void EndDashE();
    void HideMark();
    void CloseMarkWindow();
    void StartUltDash();
    void EndUltDash(std::string_view animation);
    /// The last step of R, also when a stun or a swap cuts it short: the dash box goes and the window opens.
    void EndUlt();
    void CloseUltWindow();

    void InstanceKnife(float degrees);
    void OnInstancePhiTieu();
    void OnInstanceKunai();

    std::optional<float> PushSpeed(std::string_view animation) const override;
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;

    Ref<Object> dauAn;  // The mark of the E dash.
    Tween dauAnTween;   // Its lifetime.
    Tween ultWindow_;   // The R second-cast window.
    Tween eDash_, ultDash_;
    bool isCanUseSkill3_2 = false;
    bool isCanUseUlt2 = false;
    bool isOnUsingUlt2 = false;
    bool isDartOut_ = false;   // A dart flies whose mark will open the E dash.
    bool isDashingE_ = false;  // The E dash is under way; cut, it leaves no mark behind.
    int dartCast_ = 0;
    UltStep ultStep_ = UltStep::None;
};

}  // namespace ember

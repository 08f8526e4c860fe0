#pragma once

#include <array>

#include "battle/hero/player_play_animation.h"
#include "core/pools/item_pool_controller.h"

namespace ember {

class Zed_ShadowPlayAnimation;

/// Zed, the shadow blade. His combo cuts deeper into the badly hurt, Q throws a star, W sends out a shadow that copies
/// his Q and E until he trades places with it, E is a spin, and R marks all around him between two shadows, strikes,
/// and later bursts each mark for half of all it has taken since.
class Zed_PlayAnimation final : public PlayerPlayAnimation {
public:
    static constexpr float distanceOfShadow = 3.2f;     ///< How far ahead W's shadow lands.
    static constexpr float distanceOfShadowUlt = 1.4f;  ///< R's shadows stand this far to either side...
    static constexpr float high = 1.1f;                 ///< ...and this far above him.
    static constexpr float wExistTime = 4;
    float zedUltRange = 3;  ///< How far to either side R marks and strikes.

    Ref<Object> shootPoint;  ///< Where his stars start.

    bool isOnW = false;    ///< A W is under way: from the cast until its shadow quits.
    bool isOnUlt = false;  ///< R is running.
    bool isUlt = false;    ///< R's strike has begun.

    Zed_PlayAnimation();

    void PlaySkill1() override;
    void PlaySkill2() override;
    void PlaySkill3() override;
    void PlaySkill4() override;
    void PlayMove() override;

    /// Trades places with W's shadow, if it lives.
    void PlaySkill2_2();
    bool IsHasShadow() const { return static_cast<bool>(shadowAnim_); }
    /// The living W shadow, or null.
    Zed_ShadowPlayAnimation* Shadow() const { return shadowAnim_.Get(); }
    /// R's strike, which the first of its shadows to be ready calls.
    void PlaySkill4_4();

private:
    void OnAnimationStart(std::string_view animation) override;
    void OnCompleteskill(std::string_view animation) override;
    void CancelSkill() override;
    void EndLasting() override;

    Routine ShadowExist();
    void CallShadow();
    void DismissShadow();
    void CallUltShadows();
    void MarkAllInReach();
    void StrikeAllInReach();
    void EndUlt();

    Lease<Zed_ShadowPlayAnimation> shadowAnim_;
    std::array<Lease<Zed_ShadowPlayAnimation>, 2> ultShadows_;
    RoutineHandle wRoutine_;
};

}  // namespace ember

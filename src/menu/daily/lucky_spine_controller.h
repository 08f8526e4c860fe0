#pragma once

#include <functional>

#include "core/screen/widgets.h"
#include "menu/daily/spin_rules.h"

namespace ember {

class ChangeButtonIm;
class LuckySpineContentReward;
class LuckyWheel;

/// Runs the lucky spin popup. A spin is drawn before the wheel moves and paid when it rests, whether or not the popup
/// is still open; quitting pays it too, and a launch after a kill.
class LuckySpineController final : public Component {
public:
    static inline Ref<LuckySpineController> ins;
    static constexpr std::string_view kWatchText = "WATCH VIDEO ADS FREE SPIN";

    Ref<LuckyWheel> wheel;
    Ref<LuckySpineContentReward> rewardController;
    Ref<Text> hintTxt;  ///< Stands where the tiles will.
    Ref<ButtonVfx> freeBtn, videoBtn, coinBtn;
    Ref<Text> watchTxt, noFreeTxt, noVideoTxt;
    Ref<ChangeButtonIm> changeScript;  ///< On the home page's button.

    Spin curSpine;
    bool isOnSpine = false;
    bool isCanWatch = true;

    LuckySpineController() { ins = this; }

    void CoinSpine();
    void FreeSpine();
    void RewardVideoSpine();

    /// Shows the ways to spin that are open, here and on the home page.
    void ShowChoices();

    void OnEnable() override;

private:
    /// `pay` takes the price, which is stored together with the prize that the spin then owes.
    void StartLuckySpine(const std::function<void()>& pay);
    Tween Turn(float from, float to, float seconds);
    void Settle();
    void PayOut();
    void WaitForNextVideo();
    void HideReward(std::string_view hint);

    Tween t_;  ///< Whichever stage of the spin is running.
};

/// `homeButton` blinks while a spin costs nothing.
Popup& BuildLuckySpine(Object& menu, ButtonVfx& homeButton);

}  // namespace ember

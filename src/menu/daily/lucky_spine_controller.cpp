/*
 * Takes a spin from the button to the payout. Each way to spin passes its own payment to
 * `StartLuckySpine`, which draws the result, stores price and prize, and starts the chain of turn,
 * pause, `Settle` and `PayOut`. `isOnSpine` stays true along that chain and keeps the choices
 * hidden, while `t_` holds the stage that is running. The spin counts and the owed prize are kept
 * by `GameManager`.
 */
#include "menu/daily/lucky_spine_controller.h"

#include "core/helpers/game_helper.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/manager_ads.h"
#include "core/tables/data_config.h"
#include "engine/platform/preferences.h"
#include "menu/common/price.h"
#include "menu/daily/change_button_im.h"
#include "menu/daily/lucky_spine_content_reward.h"
#include "menu/daily/lucky_wheel.h"

namespace ember {
namespace {

constexpr Price kSpinPrice{kSpinCost};
constexpr float kPauseSeconds = 0.3f, kSettleSeconds = 0.5f;

}  // namespace

void LuckySpineController::OnEnable() {
    // Reopened during a spin, the popup keeps its "Good luck!"; otherwise the last spin's tiles
    // give way to the invitation.
    if (!isOnSpine) HideReward("Every spin wins a prize!");
    ShowChoices();
}

void LuckySpineController::ShowChoices() {
    const bool hasFree = GameManager::ins->luckySpineFreeCount > 0;
    const bool hasVideo = GameManager::ins->luckySpineVideoCount > 0;
    freeBtn->SetActive(hasFree && !isOnSpine);
    videoBtn->SetActive(hasVideo && !isOnSpine);
    coinBtn->SetActive(!isOnSpine);
    // The notes follow the counts alone: during a spin the buttons go, but a note must not say
    // that the free spin is used up when it is not.
    noFreeTxt->SetActive(!hasFree);
    noVideoTxt->SetActive(!hasVideo);
    videoBtn->SetStyle(isCanWatch ? ButtonStyle::Blue : ButtonStyle::Grey);
    ShowPrice(*coinBtn, kSpinPrice);

    hasFree || (hasVideo && isCanWatch) ? changeScript->StartChangeIm() : changeScript->StopChangeIm();
}

void LuckySpineController::CoinSpine() {
    // The price is checked beforehand because the result of `TryPay` is dropped, and by then the
    // prize is already drawn.
    if (!isOnSpine && CanAfford(kSpinPrice)) StartLuckySpine([] { (void)TryPay(kSpinPrice); });
}

void LuckySpineController::FreeSpine() {
    if (isOnSpine) return;
    StartLuckySpine([] { GameManager::ins->SetLuckySpineFreeCount(GameManager::ins->luckySpineFreeCount - 1); });
}

void LuckySpineController::RewardVideoSpine() {
    if (!isCanWatch) return;
    if (!ManagerAds::Ins->IsNetworkReachable()) return DataConfig::Toatse("No internet connection!");
    ManagerAds::Ins->ShowRewardedVideo([this](bool isPaid) {
        // A video that was not paid for costs neither a video spin nor the wait.
        if (!isPaid) return;
        WaitForNextVideo();
        StartLuckySpine([] { GameManager::ins->SetLuckySpineVideoCount(GameManager::ins->luckySpineVideoCount - 1); });
    });
}

void LuckySpineController::WaitForNextVideo() {
    isCanWatch = false;
    const auto showWait = [this](float left) {
        watchTxt->SetText(GameHelper::ConvertSecondToMin(static_cast<int>(left)));
    };
    // The same number is the start value and the duration, and the easing is linear, so the value
    // is always the seconds left.
    TweenValue<float>(kSecondsBetweenVideoSpins, 0, kSecondsBetweenVideoSpins, showWait)
        .SetEase(Ease::Linear)
        .SetRealTime()
        .OnComplete([this] {
            isCanWatch = true;
            watchTxt->SetText(kWatchText);
            ShowChoices();
        });
}

void LuckySpineController::StartLuckySpine(const std::function<void()>& pay) {
    GameManager& save = *GameManager::ins;
    // A video may end while another spin is under way.
    if (std::exchange(isOnSpine, true)) save.PayOwed();
    // The interrupted spin has just been paid. Were its chain left running, its `PayOut` would end
    // the new spin early.
    t_.Kill();

    const LuckyWheelData& data = ShippedWheel();
    curSpine = DrawSpin(data, Rng());
    {
        // Paid for and owed in one write: whatever ends the game while the wheel turns, the next launch pays it.
        const Preferences::Batch batch(save.Prefs());
        pay();
        save.Owe(curSpine.rewards.Owed());
    }
    HideReward("Good luck!");
    ShowChoices();

    wheel->BeginTurn();
    AudioManager::instance->PlayAudioClip("wheel_spin", 1, true);
    t_ = Turn(0, curSpine.stopAngle, data.timeInSpine).SetEase(data.ease).OnComplete([this] {
        t_ = DelayedCall(kPauseSeconds, [this] { Settle(); });
    });
}

Tween LuckySpineController::Turn(float from, float to, float seconds) {
    return TweenValue(from, to, seconds, [this](float angle) { wheel->SetAngle(angle); }).SetRealTime();
}

void LuckySpineController::Settle() {
    AudioManager::instance->StopAudio();
    wheel->EndTurn();
    t_ = Turn(curSpine.stopAngle, curSpine.restAngle, kSettleSeconds).OnComplete([this] { PayOut(); });
}

void LuckySpineController::PayOut() {
    // This is cleared before `ShowChoices`, which would otherwise keep the buttons hidden.
    isOnSpine = false;
    GameManager::ins->PayOwed();
    ShowChoices();
    wheel->Celebrate();
    // The prize is paid by now in either case; only the tiles need an open popup.
    if (!object.IsActive()) return;
    hintTxt->Hide();
    rewardController->items = curSpine.Tiles();
    rewardController->Show();
}

void LuckySpineController::HideReward(std::string_view hint) {
    rewardController->Hide();
    rewardController->items.clear();
    hintTxt->SetText(hint);
    hintTxt->Show();
}

}  // namespace ember

/*
 * Fills a progress bar in one of two ways. For the first scene, a routine polls `loadSome` once a
 * frame and the bar follows the reported progress. Before a fight, two timed tweens fill it, with
 * `middleCallBack` run between them while the picture is up. Both paths go through `ShowPicture`,
 * which resets the bar and shows the object.
 */
#include "core/screen/loading_screen.h"

#include "core/screen/widgets.h"
#include "core/services/audio_manager.h"
#include "core/services/manager_ads.h"

namespace ember {
namespace {

constexpr float kPauseSeconds = 0.4f;
constexpr float kMiddle = 0.85f;
constexpr float kFullBarProgress = 0.9f;  // The bar is seen full while the load finishes.

}  // namespace

void LoadingScreen::SetUpOnLoadMainPageScreen(std::function<float()> loadSome, Action onLoaded) {
    ShowPicture(0);
    versionAppTxt->SetText("Version " EMBERWAKE_VERSION);
    DelayedCall(kPauseSeconds, [=, this] { StartRoutine(LoadMainScene(loadSome, onLoaded)); });
}

Routine LoadingScreen::LoadMainScene(std::function<float()> loadSome, Action onLoaded) {
    for (float progress = 0; progress < 1;) {
        progress = loadSome();
        // Reported progress is stretched, so 0.45 shows as 50% and 0.9 or more as 100%. The
        // maximum keeps the bar from slipping back if `loadSome` reports less than before.
        ShowProgress(std::max(loadImage->fillAmount, Clamp01(progress / kFullBarProgress)));
        co_await NextFrame{};
    }
    // Called without a test for empty, unlike the campaign callbacks, so one must be given.
    onLoaded();
}

void LoadingScreen::SetUpOnLoadCampaign(Action callback, Action middleCallBack) {
    AudioManager::instance->PlayMusic(MusicType::CampaignMusic);
    ManagerAds::Ins->HideBanner();
    versionAppTxt->Hide();
    ShowPicture(Rng().Int(0, static_cast<int>(screenIms.size())));

    const Action finish = [=, this] {
        object.Hide();
        if (callback) callback();
    };
    RunBar(0, kMiddle, Rng().Range(0.6f, 0.9f)).OnComplete([=, this] {
        // The second leg starts only once this has returned, so slow work here holds the bar at
        // 85%.
        if (middleCallBack) middleCallBack();
        RunBar(kMiddle, 1, Rng().Range(0.5f, 0.8f)).OnComplete([=, this] { DelayedCall(kPauseSeconds, finish); });
    });
}

void LoadingScreen::ShowPicture(size_t index) {
    for (size_t i = 0; i < screenIms.size(); ++i) screenIms[i]->SetActive(i == index);
    ShowProgress(0);
    object.Show();
}

void LoadingScreen::ShowProgress(float progress) {
    loadImage->fillAmount = progress;
    // Truncated, not rounded, so 100% appears only when the bar is full: 0.999 reads 99%.
    valueTxt->SetText(std::to_string(static_cast<int>(progress * 100)) + "%");
}

Tween LoadingScreen::RunBar(float from, float to, float seconds) {
    return TweenValue(from, to, seconds, [this](float progress) { ShowProgress(progress); });
}

LoadingScreen& BuildLoadingScreen(Object& root, std::span<const Template> pictures) {
    root.Hide();
    MakeCanvas(root, CanvasLayer::Loading).blocksTouches = true;
    auto& screen = root.Add<LoadingScreen>();
    for (const Template& paint : pictures) {
        Object& picture = AddWidget(root, "screenIm").object;
        paint(picture);
        // The order of `pictures` sets the index that `ShowPicture` takes; the first scene uses 0.
        screen.screenIms.emplace_back(picture);
    }

    AddWash(root, "shade", Place::BottomBand(170), "ui/frames#fall", theme::kInk.WithAlpha(0.9f));
    Widget& gauge = AddWidget(root, "gauge", Place::Bottom({0, 40}, {840, 64}));
    AddText(gauge, "caption", Place::TopLeft({12, 0}, {300, 32}), "LOADING", theme::kHeading.Size(26).Left());
    screen.valueTxt = AddText(gauge, "valueTxt", Place::TopRight({-4, 0}, {120, 32}), "",
                              theme::kHeading.Size(26).Tint(theme::kGold).Right());
    screen.loadImage = AddBar(gauge, "loadImage", Place::BottomBand(24), theme::kGold);
    screen.versionAppTxt = AddText(root, "versionAppTxt", Place::BottomRight({-16, 8}, {200, 26}), "",
                                   theme::kCaption.Tint(theme::kMuted).Right());
    return screen;
}

}  // namespace ember

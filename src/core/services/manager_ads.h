#pragma once

#include "core/services/ad_settings.h"
#include "engine/scene/component.h"

namespace ember {

class Preferences;

/// Which service shows an ad, in order of priority.
enum class AdsShow { None, Network, Mediation, Video };

/// The one place where the game meets advertising, analytics and the application store. It asks the services in
/// order of priority, hands their answers back a frame later, and honours the purchase of ad removal.
class ManagerAds : public Component {
public:
    static inline Ref<ManagerAds> Ins;

    explicit ManagerAds(Preferences& prefs, const OutsideServices& services = StandInServices(),
                        AdSettings settings = LoadAdSettings());
    ~ManagerAds() override;

    void OnCreate() override { Ins = this; }
    void Start() override;

    void ShowBanner();
    void HideBanner();

    bool IsCanShowFull() const { return InterstitialCanShow() != AdsShow::None; }
    AdsShow InterstitialCanShow() const { return FirstReady(AdKind::Interstitial); }
    /// `callback` may run twice: at once, and again when the ad has closed.
    void ShowInterstitial(Action callback);

    bool IsRewardVideoAvailable() const { return FirstReady(AdKind::Rewarded) != AdsShow::None; }
    /// `callback` runs at most once and is told whether to pay. With no video to show it pays at once.
    void ShowRewardedVideo(std::function<void(bool)> callback);

    void RemoveAds();
    bool CanShowAds() const;

    bool IsNetworkReachable() const { return services_.web.IsReachable(); }
    void RateApp();
    void MoreGame();

private:
    AdService& Service(AdsShow which) const;
    const AdServiceSettings& Settings(AdsShow which) const;
    bool IsOn(AdsShow which, AdKind kind) const { return Settings(which).Of(kind).isOn; }
    const std::string& Unit(AdsShow which, AdKind kind) const;
    AdsShow FirstReady(AdKind kind) const;
    AdsShow BannerCanShow() const;

    void Initialize(AdsShow which);
    void Load(AdsShow which, AdKind kind);
    void ShowFullScreen(AdsShow which, AdKind kind);
    void RequestAllShowFull();
    void RequestAllReward();
    void OpenStorePage(const std::string& page);
    void LogClick();

    void OnBannerEvent(AdsShow from, AdEvent event);
    void OnInterstitialEvent(AdsShow from, AdEvent event);
    void OnNetworkRewardEvent(AdEvent event);
    void OnMediationRewardEvent(AdEvent event);
    void OnVideoRewardEvent(AdEvent event);
    void OnEvent(AdsShow from, AdKind kind, AdEvent event);

    Routine CompleteReward(bool isPaid);
    Routine CompleteInterstitial();
    Routine PauseBanner();

    Preferences& prefs_;
    const OutsideServices services_;
    const AdSettings settings_;

    std::function<void(bool)> onCompleteMethod_;
    Action onInterstitialClosed_;
    bool triggerCompleteMethod_ = false;  ///< The network's video is playing and has not paid yet.
    bool isCanShowFull_ = true;
    bool isCanShowBanner_ = true;
    bool hasBannerView_ = false;
    bool bannerLoaded_ = false;
    int currentRetryRewardedVideo_ = 0;
};

}  // namespace ember

/*
 * Chooses which advertising service shows each kind of ad and turns the services' events into
 * reloads, cool-downs and callbacks. Start initializes the services and requests the first ads;
 * later a Show method picks a service, and OnEvent routes what that service reports to the handler
 * for the kind of ad. One pending callback is kept for interstitials and one for rewarded videos,
 * and the completion routines take it out a frame after the event. The flags for banners and
 * interstitials span several calls, so the order in which they are set matters.
 */
#include "core/services/manager_ads.h"

#include "core/save/save_keys.h"
#include "core/tables/data_config.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"

namespace ember {
namespace {

// None is left out because Service and Settings treat whatever is not Network or Mediation as
// Video.
constexpr std::array kByPriority{AdsShow::Network, AdsShow::Mediation, AdsShow::Video};
constexpr float kStartBannerDelay = 1;

}  // namespace

ManagerAds::ManagerAds(Preferences& prefs, const OutsideServices& services, AdSettings settings)
    : prefs_(prefs), services_(services), settings_(std::move(settings)) {
    for (const AdsShow which : kByPriority) {
        // The handler captures this object, which is why the destructor has to clear it in each
        // service.
        Service(which).onEvent = [this, which](AdKind kind, AdEvent event) { OnEvent(which, kind, event); };
    }
}

ManagerAds::~ManagerAds() {
    for (const AdsShow which : kByPriority) Service(which).onEvent = nullptr;
}

void ManagerAds::Start() {
    for (const AdsShow which : {AdsShow::Network, AdsShow::Video, AdsShow::Mediation}) {
        if (!Service(which).IsSupported()) continue;
        Initialize(which);
        // The mediation service gets no request for rewarded videos, neither here nor in
        // RequestAllReward.
        if (which != AdsShow::Mediation) Load(which, AdKind::Rewarded);
        if (!Service(which).IsReady(AdKind::Interstitial)) Load(which, AdKind::Interstitial);
    }
    // The mediation service shows a banner as soon as it has one.
    Load(AdsShow::Mediation, AdKind::Banner);
    services_.mediation.HideBanner();

    if (settings_.isStartBanner) Invoke(kStartBannerDelay, [this] { ShowBanner(); });
}

// The services.

AdService& ManagerAds::Service(AdsShow which) const {
    return which == AdsShow::Network     ? services_.network
           : which == AdsShow::Mediation ? services_.mediation
                                         : services_.video;
}

const AdServiceSettings& ManagerAds::Settings(AdsShow which) const {
    return which == AdsShow::Network     ? settings_.network
           : which == AdsShow::Mediation ? settings_.mediation
                                         : settings_.video;
}

const std::string& ManagerAds::Unit(AdsShow which, AdKind kind) const {
    const AdServiceSettings::Slot& slot = Settings(which).Of(kind);
    return settings_.isUsingTestAds ? slot.testUnit : slot.unit;
}

/// The search begins at the first service that is switched on and ends at the next that is off.
AdsShow ManagerAds::FirstReady(AdKind kind) const {
    bool hasBegun = false;
    for (const AdsShow which : kByPriority) {
        if (!IsOn(which, kind)) {
            // With Network on but not ready and Mediation off, the search ends with None even if
            // Video is ready. With Network off, Mediation on but not ready and Video ready, it
            // returns Video.
            if (hasBegun) break;
            continue;
        }
        if (Service(which).IsReady(kind)) return which;
        hasBegun = true;
    }
    return AdsShow::None;
}

void ManagerAds::Initialize(AdsShow which) {
    const AdServiceSettings& service = Settings(which);
    Service(which).Initialize({.applicationKey = settings_.isUsingTestAds ? service.testKey : service.key,
                               .isTestMode = settings_.isUsingTestAds,
                               .forChildren = service.forChildren,
                               .underAgeOfConsent = settings_.underAgeOfConsent,
                               .maxAdContent = settings_.maxAdContent,
                               .bannerType = settings_.bannerType});
}

void ManagerAds::Load(AdsShow which, AdKind kind) { Service(which).Load(kind, Unit(which, kind)); }

void ManagerAds::ShowFullScreen(AdsShow which, AdKind kind) {
    services_.analytics.LogEvent("ShowAds", "ShowAds", "show");
    Service(which).Show(kind, Unit(which, kind));
}

void ManagerAds::LogClick() { services_.analytics.LogEvent("ClickAds", "Click", "ads"); }

void ManagerAds::OnEvent(AdsShow from, AdKind kind, AdEvent event) {
    Log("ads: {} {}", NameOf(kind), NameOf(event));
    // Banners leave first because PauseBanner logs their clicks itself; passing on to the next
    // line would log some of them twice.
    if (kind == AdKind::Banner) return OnBannerEvent(from, event);
    if (event == AdEvent::Clicked && from != AdsShow::Network) return LogClick();
    if (kind == AdKind::Interstitial) return OnInterstitialEvent(from, event);
    if (from == AdsShow::Network) return OnNetworkRewardEvent(event);
    if (from == AdsShow::Mediation) return OnMediationRewardEvent(event);
    OnVideoRewardEvent(event);
}

// Banners.

AdsShow ManagerAds::BannerCanShow() const {
    // Only the switch counts here, not whether a banner is ready. HideBanner relies on this to
    // reach the same service that ShowBanner used.
    const auto first = std::ranges::find_if(kByPriority, [this](AdsShow which) { return IsOn(which, AdKind::Banner); });
    return first == kByPriority.end() ? AdsShow::None : *first;
}

void ManagerAds::ShowBanner() {
    const AdsShow which = BannerCanShow();
    if (which == AdsShow::None || !CanShowAds() || !isCanShowBanner_) return;
    if (which == AdsShow::Network) {
        // The network shows a new banner by itself once it has loaded.
        bannerLoaded_ = std::exchange(hasBannerView_, true);
        if (!bannerLoaded_) return Load(which, AdKind::Banner);
    }
    Service(which).Show(AdKind::Banner, Unit(which, AdKind::Banner));
}

void ManagerAds::HideBanner() {
    const AdsShow which = BannerCanShow();
    if (which == AdsShow::None) return;
    if (which != AdsShow::Network || bannerLoaded_) return Service(which).HideBanner();
    // One that is still loading would appear in the middle of a fight.
    if (std::exchange(hasBannerView_, false)) services_.network.DestroyBanner();
}

void ManagerAds::OnBannerEvent(AdsShow from, AdEvent event) {
    if (event == AdEvent::Clicked) StartRoutine(PauseBanner());
    // Load state is tracked for the network alone, since only its banner is destroyed instead of
    // hidden while loading.
    if (from != AdsShow::Network) return;
    if (event == AdEvent::Loaded) bannerLoaded_ = true;
    if (event == AdEvent::LoadFailed) bannerLoaded_ = false;
}

Routine ManagerAds::PauseBanner() {
    HideBanner();
    // ShowBanner does nothing while this is false, so no other caller can bring the banner back
    // during the wait.
    isCanShowBanner_ = false;
    LogClick();
    co_await Seconds{settings_.timeToAutoShow};
    isCanShowBanner_ = true;
    if (settings_.isAutoShowBannerAfterCloseAds) ShowBanner();
}

// Interstitials.

void ManagerAds::ShowInterstitial(Action callback) {
    if (isCanShowFull_) {
        // Stored before the ad is shown, so that the closing event finds it. During the cool-down
        // this block is skipped and the callback simply runs at once, below.
        onInterstitialClosed_ = callback;
        const AdsShow which = CanShowAds() ? InterstitialCanShow() : AdsShow::None;
        if (which == AdsShow::None) {
            // With no ad to show, the routine still runs the callback on the next frame and starts
            // the cool-down.
            StartRoutine(CompleteInterstitial());
        } else {
            ShowFullScreen(which, AdKind::Interstitial);
        }
        // Once ads are removed the callback runs only from the routine, and not a second time
        // below.
        if (!CanShowAds()) return;
    }
    if (callback) callback();
}

void ManagerAds::OnInterstitialEvent(AdsShow from, AdEvent event) {
    if (event != AdEvent::Closed) return;
    if (from == AdsShow::Video) {
        // A closed Video ad also prompts the other services that are switched on but have nothing
        // ready; the others reload only themselves.
        RequestAllShowFull();
    } else {
        Load(from, AdKind::Interstitial);
    }
    if (from != AdsShow::Mediation) StartRoutine(CompleteInterstitial());
}

void ManagerAds::RequestAllShowFull() {
    for (const AdsShow which : kByPriority) {
        // Video has just used up its ad, so it is loaded again without asking whether it is ready.
        const bool isNeeded = which == AdsShow::Video || !Service(which).IsReady(AdKind::Interstitial);
        if (IsOn(which, AdKind::Interstitial) && isNeeded) Load(which, AdKind::Interstitial);
    }
}

Routine ManagerAds::CompleteInterstitial() {
    co_await NextFrame{};
    // The exchange empties the slot before the call, so a callback that stores a new one does not
    // have it wiped out afterwards.
    if (const Action callback = std::exchange(onInterstitialClosed_, nullptr)) callback();
    isCanShowFull_ = false;
    co_await Seconds{settings_.timeToReshowFull};
    isCanShowFull_ = true;
}

// Rewarded videos.

void ManagerAds::ShowRewardedVideo(std::function<void(bool)> callback) {
    const AdsShow which = FirstReady(AdKind::Rewarded);
    if (which == AdsShow::None) {
        // Drops a callback left from an earlier video, so that a late event cannot run it. The new
        // one is paid at once, without the usual frame's delay.
        onCompleteMethod_ = nullptr;
        return callback(true);
    }
    // The flag and the callback are set before the video is shown, so that they are in place for
    // any event it raises.
    triggerCompleteMethod_ = true;
    onCompleteMethod_ = std::move(callback);
    ShowFullScreen(which, AdKind::Rewarded);
}

void ManagerAds::OnNetworkRewardEvent(AdEvent event) {
    if (event == AdEvent::RewardEarned || event == AdEvent::Closed) {
        Load(AdsShow::Network, AdKind::Rewarded);
        const bool isPaid = event == AdEvent::RewardEarned;
        // RewardEarned clears the flag and pays, so the Closed that follows starts nothing; Closed
        // alone finds the flag set and reports no pay. The exchange must stay on the left of the
        // test, or a paid view would skip it and leave the flag set.
        if (std::exchange(triggerCompleteMethod_, false) || isPaid) StartRoutine(CompleteReward(isPaid));
    } else if (event == AdEvent::Loaded) {
        currentRetryRewardedVideo_ = 0;
    } else if (event == AdEvent::LoadFailed && currentRetryRewardedVideo_ < settings_.maxRetryCount) {
        // Counts failures in a row, as a successful load sets it back to 0. With a maximum of 3,
        // the fourth failure in a row asks for no further load.
        ++currentRetryRewardedVideo_;
        Load(AdsShow::Network, AdKind::Rewarded);
    }
}

void ManagerAds::OnMediationRewardEvent(AdEvent event) {
    if (event == AdEvent::RewardEarned) StartRoutine(CompleteReward(true));
    if (event == AdEvent::Unavailable) Initialize(AdsShow::Mediation);
}

/// This service reports a view that ran to its end as `RewardEarned`, and a skipped one as `Closed`.
void ManagerAds::OnVideoRewardEvent(AdEvent event) {
    const bool wasShown = event == AdEvent::RewardEarned || event == AdEvent::Closed;
    // A failed show also triggers new loads, but only a view that took place goes on to
    // CompleteReward.
    if (wasShown || event == AdEvent::ShowFailed) RequestAllReward();
    if (wasShown) StartRoutine(CompleteReward(event == AdEvent::RewardEarned));
}

void ManagerAds::RequestAllReward() {
    for (const AdsShow which : {AdsShow::Network, AdsShow::Video}) {
        if (IsOn(which, AdKind::Rewarded)) Load(which, AdKind::Rewarded);
    }
}

Routine ManagerAds::CompleteReward(bool isPaid) {
    co_await NextFrame{};
    // Taking the callback out of its slot is what keeps it to one run: a second completion finds
    // the slot empty and does nothing.
    if (const auto callback = std::exchange(onCompleteMethod_, nullptr)) callback(isPaid);
}

// Ad removal and the store.

void ManagerAds::RemoveAds() {
    prefs_.SetInt(key::kRemoveAds, 1);
    // Hiding does not depend on CanShowAds, so it still works after the flag is saved.
    // ShowRewardedVideo does not ask CanShowAds either, so rewarded videos stay on offer.
    HideBanner();
}

// Read from the preferences on each call, so a purchase takes effect at once; a saved 1 turns off
// banners and interstitials.
bool ManagerAds::CanShowAds() const { return prefs_.GetInt(key::kRemoveAds) == 0; }

void ManagerAds::RateApp() { OpenStorePage("details?id=" + settings_.applicationId); }

void ManagerAds::MoreGame() { OpenStorePage("developer?id=" + settings_.ID_MORE); }

void ManagerAds::OpenStorePage(const std::string& page) {
    if (settings_.storeHost.empty()) return DataConfig::Toatse("This edition has no store page");
    services_.web.Open(fmt::format("https://{}/{}", settings_.storeHost, page));
}

}  // namespace ember

#pragma once

#include <functional>
#include <string>

#include "engine/base/enum.h"

namespace ember {

EMBER_ENUM(AdKind, Banner, Interstitial, Rewarded)
EMBER_ENUM(AdEvent, Loaded, LoadFailed, Clicked, RewardEarned, Closed, ShowFailed, Unavailable)
EMBER_ENUM(BannerType, Banner, SmartBanner)
EMBER_ENUM(MaxAdContent, Unspecified, G, MA, PG, T)

/// What a service is told when it starts.
struct AdServiceSetup {
    std::string applicationKey;
    bool isTestMode = false;
    bool forChildren = false;
    bool underAgeOfConsent = false;
    MaxAdContent maxAdContent = MaxAdContent::Unspecified;
    BannerType bannerType = BannerType::Banner;
};

/// One advertising service. `unit` is the service's own name for a slot: a unit identifier or a placement.
class AdService {
public:
    virtual ~AdService() = default;

    virtual bool IsSupported() const { return true; }
    virtual void Initialize(const AdServiceSetup& setup) = 0;
    virtual void Load(AdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(AdKind kind) const = 0;
    virtual void Show(AdKind kind, const std::string& unit) = 0;
    virtual void HideBanner() = 0;
    /// Throws away a banner, loaded or still loading.
    virtual void DestroyBanner() = 0;

    /// Where the service reports, on the main thread. Empty while nobody listens.
    std::function<void(AdKind, AdEvent)> onEvent;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

/// The device's way to the web.
class Web {
public:
    virtual ~Web() = default;
    virtual bool IsReachable() const = 0;
    virtual void Open(const std::string& address) = 0;
};

/// Everything outside the device that the game talks to.
struct OutsideServices {
    AdService& network;
    AdService& mediation;
    AdService& video;
    Analytics& analytics;
    Web& web;
};

/// What the game ships with. No banner or interstitial is ever ready, a rewarded video always is and pays with
/// nothing shown, the web counts as reachable, and analytics go to the log.
const OutsideServices& StandInServices();

}  // namespace ember

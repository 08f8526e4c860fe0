#pragma once

#include <array>
#include <string>

#include "core/services/outside_services.h"

namespace ember {

/// How the game uses one advertising service.
struct AdServiceSettings {
    /// One kind of ad.
    struct Slot {
        bool isOn = false;
        std::string unit;
        std::string testUnit;
    };

    std::string key;
    std::string testKey;
    bool forChildren = false;
    std::array<Slot, EnumCount<AdKind>()> slots;

    Slot& Of(AdKind kind) { return slots[static_cast<size_t>(kind)]; }
    const Slot& Of(AdKind kind) const { return slots[static_cast<size_t>(kind)]; }
};

/// The contents of `assets/settings/services.json`.
struct AdSettings {
    AdServiceSettings network;
    AdServiceSettings mediation;
    AdServiceSettings video;

    bool isUsingTestAds = false;
    bool underAgeOfConsent = false;
    MaxAdContent maxAdContent = MaxAdContent::Unspecified;
    BannerType bannerType = BannerType::SmartBanner;
    bool isStartBanner = false;
    bool isAutoShowBannerAfterCloseAds = false;
    float timeToAutoShow = 0;    ///< How long the banner stays away after a click.
    float timeToReshowFull = 0;  ///< The cool-down between interstitials.
    int maxRetryCount = 0;

    std::string storeHost;  ///< Empty: no store page is ever opened.
    std::string applicationId;
    std::string ID_MORE;
};

AdSettings LoadAdSettings();

}  // namespace ember

/*
 * Fills the slots of OutsideServices with objects that live in this process: a rewarded ad answers
 * through onEvent from inside Show, analytics become log lines, and web addresses are handed to
 * SDL.
 */
#include <SDL_error.h>
#include <SDL_misc.h>

#include "core/services/outside_services.h"
#include "engine/base/log.h"

namespace ember {
namespace {

class StandInAds final : public AdService {
public:
    void Initialize(const AdServiceSetup&) override {}
    void Load(AdKind, const std::string&) override {}
    bool IsReady(AdKind kind) const override { return kind == AdKind::Rewarded; }
    void HideBanner() override {}
    void DestroyBanner() override {}

    void Show(AdKind kind, const std::string&) override {
        // An empty onEvent has to be caught here, since calling an empty std::function throws.
        if (!IsReady(kind) || !onEvent) return;
        // Both events fire before Show returns, the reward ahead of the close.
        onEvent(kind, AdEvent::RewardEarned);
        onEvent(kind, AdEvent::Closed);
    }
};

class LoggedAnalytics final : public Analytics {
public:
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        Log("analytics: {} {}={}", name, parameter, value);
    }
};

class DesktopWeb final : public Web {
public:
    bool IsReachable() const override { return true; }

    void Open(const std::string& address) override {
        if (SDL_OpenURL(address.c_str()) != 0) Log("cannot open {}: {}", address, SDL_GetError());
    }
};

}  // namespace

const OutsideServices& StandInServices() {
    // Three separate objects, so each slot keeps its own onEvent listener.
    static StandInAds network, mediation, video;
    static LoggedAnalytics analytics;
    static DesktopWeb web;
    static const OutsideServices services{network, mediation, video, analytics, web};
    return services;
}

}  // namespace ember

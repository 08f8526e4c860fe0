/*
 * Checks the ad manager against three scripted services that record each call and show nothing; a
 * test plays their part by filling ready and sending onEvent. Begin replaces the manager, while
 * the preferences, settings and services belong to the fixture, so recorded calls and saved
 * choices carry over from one manager to the next. A test that changes settings does so before the
 * Begin that should see them. Requests and events then follow, and the world is run forward
 * wherever an answer or a pause takes time.
 */
#include "core/services/manager_ads.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/platform/preferences.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ScriptedAds : AdService {
    void Initialize(const AdServiceSetup& given) override { setup = given; }
    void Load(AdKind kind, const std::string&) override { ++loads[kind]; }
    bool IsReady(AdKind kind) const override { return ready.contains(kind); }
    void Show(AdKind kind, const std::string&) override { calls.emplace_back(NameOf(kind)); }
    void HideBanner() override { calls.push_back("hide"); }
    void DestroyBanner() override { calls.push_back("destroy"); }

    AdServiceSetup setup;
    std::set<AdKind> ready;
    std::map<AdKind, int> loads;
    std::vector<std::string> calls;
};

class ManagerAdsTest : public testing::Test, Analytics, Web {
protected:
    void Begin() { Begin({network, mediation, video, *this, *this}); }
    void Begin(const OutsideServices& services) {
        // The old manager is destroyed and the world stepped before the new one is built, so two
        // managers do not work on the same services at once.
        if (ads) ads->object.Destroy();
        world.Step();
        ads = Instantiate("ads").Add<ManagerAds>(prefs, services, settings);
        world.Step();
    }
    void Interstitial() {
        ads->ShowInterstitial([this] { ++closings; });
    }
    void Rewarded() {
        ads->ShowRewardedVideo([this](bool isPaid) { results.push_back(isPaid); });
    }

    void LogEvent(const std::string& name, const std::string&, const std::string&) override { sent.push_back(name); }
    bool IsReachable() const override { return true; }
    void Open(const std::string& address) override { sent.push_back(address); }

    TempFolder temp;
    DataFolder folder{temp.Path(), Durability::ProcessEnd};
    Preferences prefs{folder};
    ScriptedAds network, mediation, video;
    AdSettings settings = LoadAdSettings();
    World world;
    Ref<ManagerAds> ads;
    int closings = 0;
    std::vector<bool> results;
    // Analytics events and opened addresses share this list, so an unexpected one of either kind
    // fails a match.
    std::vector<std::string> sent;
};

TEST_F(ManagerAdsTest, AsksTheServicesInOrderUntilOneIsSwitchedOff) {
    // For each service: '-' is switched off, 'o' on but empty, 'r' on and ready.
    const std::pair<std::string, AdsShow> cases[] = {
        {"rrr", AdsShow::Network}, {"orr", AdsShow::Mediation}, {"oor", AdsShow::Video}, {"ooo", AdsShow::None},
        {"o-r", AdsShow::None},    {"-or", AdsShow::Video},     {"--r", AdsShow::Video}, {"---", AdsShow::None},
    };
    // A service that is off is passed over until one that is on has been asked; after that, one
    // that is off ends the search. So "-or" reaches the video, while "o-r" stops at mediation and
    // gives None.
    for (const auto& [states, expected] : cases) {
        const std::array services{&network, &mediation, &video};
        const std::array switches{&settings.network, &settings.mediation, &settings.video};
        for (size_t i = 0; i < services.size(); ++i) {
            switches[i]->Of(AdKind::Interstitial).isOn = states[i] != '-';
            services[i]->ready.clear();
            // A service that is off is marked ready too, so only its switch can keep it from being
            // chosen.
            if (states[i] != 'o') services[i]->ready.insert(AdKind::Interstitial);
        }
        Begin();
        EXPECT_EQ(ads->InterstitialCanShow(), expected) << states;
    }
}

TEST_F(ManagerAdsTest, ARewardedVideoAnswersOnceAFrameLater) {
    const struct {
        ScriptedAds& service;
        std::vector<AdEvent> events;
        // Empty means the callback must not run at all: after a failed show, or when mediation
        // closes without a reward. The other two services answer false to that same Closed.
        std::vector<bool> results;
    } cases[] = {
        {network, {AdEvent::RewardEarned, AdEvent::Closed}, {true}},
        {network, {AdEvent::Closed}, {false}},
        {mediation, {AdEvent::Closed}, {}},
        {mediation, {AdEvent::RewardEarned, AdEvent::Closed}, {true}},
        {video, {AdEvent::ShowFailed}, {}},
        {video, {AdEvent::Closed}, {false}},
        {video, {AdEvent::RewardEarned}, {true}},
    };
    Begin();
    for (const auto& script : cases) {
        results.clear();
        script.service.ready = {AdKind::Rewarded};
        Rewarded();
        for (const AdEvent event : script.events) script.service.onEvent(AdKind::Rewarded, event);
        // The answer must not come from inside the event, only once the world runs. A reward
        // followed by Closed still gives a single true.
        EXPECT_THAT(results, IsEmpty());
        world.Run(1);
        EXPECT_EQ(results, script.results);
        // Left ready, this service could be picked in place of the one the next case scripts.
        script.service.ready.clear();
    }
    results.clear();
    Rewarded();
    EXPECT_THAT(results, ElementsAre(true)) << "with nothing to show it pays at once";
}

TEST_F(ManagerAdsTest, GivesUpOnARewardedVideoThatWillNotLoad) {
    Begin();
    // Begin asks for the first load and each failure for another, at once, until maxRetryCount is
    // used up. The limit only shows while 50 is larger than that count.
    for (int i = 0; i < 50; ++i) network.onEvent(AdKind::Rewarded, AdEvent::LoadFailed);
    EXPECT_EQ(network.loads[AdKind::Rewarded], 1 + settings.maxRetryCount);
    // A successful load gives the retries back, so the next failure loads once more.
    network.onEvent(AdKind::Rewarded, AdEvent::Loaded);
    network.onEvent(AdKind::Rewarded, AdEvent::LoadFailed);
    EXPECT_EQ(network.loads[AdKind::Rewarded], 2 + settings.maxRetryCount);
}

TEST_F(ManagerAdsTest, InterstitialsKeepTheirCoolDown) {
    network.ready = {AdKind::Interstitial};
    Begin();
    Interstitial();
    network.onEvent(AdKind::Interstitial, AdEvent::Closed);
    EXPECT_EQ(closings, 1);
    // A shown ad calls back twice here: at its Closed event, and again while this time passes.
    world.Run(10);
    EXPECT_EQ(closings, 2);

    // This request falls within the cool-down, so it reaches no service but still calls back once.
    // The next one comes 31 after the first show and goes through.
    Interstitial();
    world.Run(21);
    EXPECT_EQ(closings, 3);
    EXPECT_THAT(network.calls, ElementsAre("Interstitial"));
    Interstitial();
    EXPECT_THAT(network.calls, ElementsAre("Interstitial", "Interstitial"));
    EXPECT_THAT(sent, ElementsAre("ShowAds", "ShowAds"));
}

TEST_F(ManagerAdsTest, RemovedAdsStayAwayButVideosStillPlay) {
    network.ready = {AdKind::Interstitial, AdKind::Rewarded};
    Begin();
    ads->RemoveAds();
    // The new manager can know of the removal only through the preferences, which both share.
    Begin();
    ads->ShowBanner();
    Interstitial();
    EXPECT_EQ(closings, 0);
    world.Run(1);
    EXPECT_EQ(closings, 1);
    Rewarded();
    EXPECT_THAT(network.calls, ElementsAre("Rewarded"));
    EXPECT_EQ(network.loads[AdKind::Banner], 0);
}

TEST_F(ManagerAdsTest, ABannerIsDroppedWhileLoadingAndPausedAfterAClick) {
    Begin();
    ads->ShowBanner();
    ads->HideBanner();
    // Hiding a banner that is still loading destroys it, so showing it again needs a second load.
    ads->ShowBanner();
    EXPECT_EQ(network.loads[AdKind::Banner], 2);
    network.onEvent(AdKind::Banner, AdEvent::Loaded);
    network.onEvent(AdKind::Banner, AdEvent::Clicked);
    // At 19 after the click the banner is still held back, and at 21 it has been shown.
    world.Run(19);
    ads->ShowBanner();
    EXPECT_THAT(network.calls, ElementsAre("destroy", "hide"));
    world.Run(2);
    EXPECT_THAT(network.calls, ElementsAre("destroy", "hide", "Banner"));
    EXPECT_THAT(sent, ElementsAre("ClickAds"));
}

TEST_F(ManagerAdsTest, SettingsChooseTheKeysAndTheStore) {
    Begin();
    ads->RateApp();
    settings.isUsingTestAds = true;
    settings.storeHost = "store.example";
    Begin();
    ads->RateApp();
    // One address for two calls: the first RateApp, made before storeHost was set here, opened
    // nothing.
    EXPECT_THAT(sent, ElementsAre("https://store.example/details?id=emberwake"));
    EXPECT_EQ(video.setup.applicationKey, "5820397");
    EXPECT_EQ(mediation.setup.applicationKey, "3b7e19fa");
}

TEST_F(ManagerAdsTest, TheStandInsOfferOnlyAVideoThatPays) {
    Begin(StandInServices());
    EXPECT_FALSE(ads->IsCanShowFull());
    EXPECT_TRUE(ads->IsRewardVideoAvailable());
    Rewarded();
    world.Step();
    EXPECT_THAT(results, ElementsAre(true));
}

}  // namespace
}  // namespace ember

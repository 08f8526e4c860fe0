#pragma once

#include <map>

#include "core/services/manager_ads.h"
#include "menu/progress_test.h"
#include "modes/rewards/rewards.h"

namespace ember {

/// The menu with a network and videos that a test can take away.
class DailyTest : public ProgressTest {
protected:
    /// A video runs until the test ends it.
    struct Videos final : AdService, Web {
        bool isReady = true, isOnline = true;

        void End(AdEvent how) const { onEvent(AdKind::Rewarded, how); }

        bool IsReady(AdKind kind) const override { return isReady && kind == AdKind::Rewarded; }
        bool IsReachable() const override { return isOnline; }
        void Initialize(const AdServiceSetup&) override {}
        void Load(AdKind, const std::string&) override {}
        void Show(AdKind, const std::string&) override {}
        void HideBanner() override {}
        void DestroyBanner() override {}
        void Open(const std::string&) override {}
    };

    ~DailyTest() override { game.Quit(); }  // While the services still exist.

    /// Until the next launch. Returns the service that is asked first.
    Videos& ControlVideos() {
        spare_.isReady = false;
        const OutsideServices services{videos_, spare_, spare_, StandInServices().analytics, videos_};
        Instantiate("ads").Add<ManagerAds>(Save().Prefs(), services);
        game.Step();
        return videos_;
    }

    /// Taps the same spot twice, whatever is there by the second time.
    void DoubleTap(std::string_view name, int nth = 1) {
        const Vec2 spot = ScreenCenter(*FindVisible(name).at(nth - 1));
        game.Tap(name, nth);
        game.TapAt(spot);
    }

    /// How much the save holds of each thing, by the picture on its reward tile.
    using Holdings = std::map<std::string, int>;
    Holdings Owned() const {
        Holdings owned{{tables.sprites[kCoinSprite], Save().playerCoin},
                       {tables.sprites[kGemSprite], Save().playerGem}};
        for (const OtherItemInfor& item : tables.otherItemData.data)
            owned[item.icon] = Save().GetCountOtherItem(item.type);
        for (const PlayerItemInfor& piece : Save().playerItemInfors) ++owned[tables.itemData.Of(piece).icon];
        return owned;
    }

    /// A tile without a number stands for one piece.
    static Holdings With(Holdings owned, const std::vector<DropItem>& tiles) {
        for (const DropItem& tile : tiles) owned[tile.icon] += std::max(tile.value, 1);
        return owned;
    }

private:
    Videos videos_, spare_;
};

}  // namespace ember

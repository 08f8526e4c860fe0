/*
 * Shows the coins earned offline and grants them after a paid video. The constructor builds the
 * popup's contents, `OnShow` fills in the amount and opens it, and both ways out go through
 * `Close`, which hands `onClosed` to the popup.
 */
#include "menu/daily/offline_counter_ui.h"

#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/manager_ads.h"
#include "menu/common/flourish.h"

namespace ember {

static constexpr float kCloseSeconds = 0.3f;

OfflineCounterUI::OfflineCounterUI(Popup& popup) : popup_(popup) {
    ins = this;
    // Declining goes through `Close` as well, so whoever waits on `onClosed` is told even when no
    // coins were taken.
    popup.closeBtn->onClick.Set(this, [this] { Close(); });

    const Widget& page = *popup.content;
    Image& camp = AddImage(page, "camp", Place::Top({0, -6}, {580, 230}), "ui/daily#camp");
    AddAmbience(camp, {-128, -72}, "ui/daily#campfire");
    Image& hoard = AddImage(camp, "hoard", Place::Center({70, -22}, {190, 160}), "items/loot#coins4");
    AddAmbience(hoard, {0, 0}, "effects/common#sparkles");

    AddText(page, "note", Place::BottomBand(30, 160), "While you were away, your heroes gathered",
            theme::kLabel.Tint(theme::kMuted));
    AddImage(page, "coin", Place::Bottom({-72, 96}, {54, 54}), "ui/icons#coin");
    valueTxt_ = AddText(page, "valueTxt", Place::Bottom({44, 92}, {160, 62}), "",
                        theme::kTitle.Size(56).Tint(theme::kGold).Left());
    AddButton(page, "rewardBtn", Place::Bottom({0, 2}, {300, 76}), "COLLECT", ButtonStyle::Gold, "ui/icons#video")
        .onClick.Add(this, &OfflineCounterUI::GetReward);
}

void OfflineCounterUI::OnShow() {
    // The amount is read at each opening, as the constructor leaves the text empty.
    valueTxt_->SetNumber(GameManager::ins->coinGetOffline);
    popup_.Show();
}

void OfflineCounterUI::GetReward() {
    ManagerAds::Ins->ShowRewardedVideo([this](bool isPaid) {
        // Without payment the popup stays open and the coins stay uncollected, so the player can
        // press again or close it.
        if (!isPaid) return;
        GameManager::ins->CollectOfflineCoins();
        AudioManager::instance->PlayAudio("coins");
        Close();
    });
}

void OfflineCounterUI::Close() { popup_.Close(kCloseSeconds, onClosed); }

void BuildOfflineCounter(Object& menu) {
    Popup& popup = AddPopup(menu, "offline", {650, 530}, "WELCOME BACK");
    // Nothing is returned: the constructor sets `ins`, through which the popup is opened.
    popup.object.Add<OfflineCounterUI>(popup);
}

}  // namespace ember

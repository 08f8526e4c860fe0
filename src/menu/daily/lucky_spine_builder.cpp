/*
 * Puts the spin popup together and hands its widgets to the controller, which from then on decides
 * what is shown. The wheel goes on the left, and the prize well and the three ways to spin on the
 * right. The controller's references have to be filled before `ShowChoices` runs, as it uses them
 * without a check.
 */
#include "menu/daily/change_button_im.h"
#include "menu/daily/lucky_spine_content_reward.h"
#include "menu/daily/lucky_spine_controller.h"
#include "menu/daily/lucky_wheel.h"

namespace ember {
namespace {

constexpr float kCloseSeconds = 0.5f;
constexpr float kSlotHeight = 80, kSlotGap = 14;
constexpr LabelStyle kNote = theme::kLabel.Size(22).Tint(theme::kLilac);

/// Each button keeps its own slot, counted from the bottom, so that none moves under a finger when another goes.
Widget& AddSlot(Host side, int index) {
    // With a height of 80 and a gap of 14, slot 2 begins 188 above the bottom.
    return AddImage(side, "slot", Place::BottomBand(kSlotHeight, index * (kSlotHeight + kSlotGap)), theme::kWellFrame);
}

void AddChoices(Host side, LuckySpineController& spin) {
    Widget& free = AddSlot(side, 2);
    // The note and the button fill the same slot. `ShowChoices` shows the note when the count is
    // used up and the button only while some are left, so they never overlap.
    spin.noFreeTxt = AddText(free, "noFreeTxt", Place::Fill(12), "Another free spin tomorrow", kNote);
    spin.freeBtn = AddButton(free, "freeBtn", Place::Fill(), "FREE SPIN", ButtonStyle::Gold);
    spin.freeBtn->onClick.Add(&spin, &LuckySpineController::FreeSpine);

    Widget& video = AddSlot(side, 1);
    spin.noVideoTxt = AddText(video, "noVideoTxt", Place::Fill(12), "More video spins tomorrow", kNote);
    spin.videoBtn = AddButton(video, "videoBtn", Place::Fill(), LuckySpineController::kWatchText, ButtonStyle::Blue,
                              "ui/icons#video");
    // This is the button's own label, so the countdown to the next video replaces its caption, and
    // `kWatchText` has to be put back afterwards.
    spin.watchTxt = spin.videoBtn->label;
    spin.videoBtn->onClick.Add(&spin, &LuckySpineController::RewardVideoSpine);

    spin.coinBtn = AddButton(AddSlot(side, 0), "coinBtn", Place::Fill(), "", ButtonStyle::Green);
    // The word stands in a text of its own, as the button's label starts empty and `ShowChoices`
    // gives the button to `ShowPrice`.
    AddText(spin.coinBtn, "caption", Place::Center({-76, 1}, {110, 50}), "SPIN",
            theme::kHeading.Size(34).Outline(0).Tint(theme::kInk));
    spin.coinBtn->icon = AddImage(spin.coinBtn, "icon", Place::Center({14, 1}, {46, 46}));
    spin.coinBtn->label->object.Parent()->Get<Widget>().SetPlace(Place::Center({84, 1}, {90, 50}));
    spin.coinBtn->onClick.Add(&spin, &LuckySpineController::CoinSpine);
}

}  // namespace

Popup& BuildLuckySpine(Object& menu, ButtonVfx& homeButton) {
    Popup& popup = AddPopup(menu, "luckySpineUI", {1130, 600}, "LUCKY SPIN");
    // Closing leaves the controller alone, so a spin under way still runs to its payout.
    popup.closeBtn->onClick.Set(&popup, [&popup] { popup.Close(kCloseSeconds); });
    auto& spin = popup.object.Add<LuckySpineController>();
    spin.wheel = AddWidget<LuckyWheel>(popup.window, "wheel", Place::Left({28, -8}, Vec2(LuckyWheel::kDiameter)));

    Widget& side = AddWidget(popup.content, "side", Place::RightBand(452, 12, 12));
    AddText(side, "heading", Place::TopBand(40), "YOUR PRIZE", theme::kHeading.Tint(theme::kGold));
    Image& well = AddImage(side, "well", Place::TopBand(148, 48), theme::kWellFrame);
    AddWash(well, "glow", Place::Fill(4), "ui/frames#glow", theme::kGold.WithAlpha(0.25f));
    spin.hintTxt = AddText(well, "hintTxt", Place::Fill(16), "", theme::kLabel.Size(26).Tint(theme::kMuted));
    spin.rewardController = AddWidget<LuckySpineContentReward>(well, "rewardController");
    AddChoices(side, spin);

    spin.changeScript = homeButton.icon->object.Add<ChangeButtonIm>("ui/daily#spin_lit", "ui/daily#spin");
    // This comes last because it needs the home button's script too, and it sets that button
    // without waiting for the popup to be opened.
    spin.ShowChoices();
    return popup;
}

}  // namespace ember

/*
 * Fills a popup with a moving banner of heroes, a line of state and two buttons, and grants the
 * full hero pack when the gold one is tapped. The state line, the style of the buy button and the
 * label of the other are all derived from the unlock flags in the save. ShowState does this when
 * the popup is enabled and again right after a grant.
 */
#include "menu/store/full_pack_hero_controller.h"

#include <fmt/core.h>

#include "core/save/game_manager.h"
#include "core/screen/widgets.h"
#include "menu/common/flourish.h"
#include "menu/store/full_hero_anim_controller.h"
#include "menu/store/purchases.h"

namespace ember {

FullPackHeroController::FullPackHeroController(Popup& popup) {
    Image& frame = AddImage(popup.content, "frame", Place::TopBand(338), theme::kWellFrame);
    AddWidget<FullHeroAnimController>(frame, "banner", Place::Fill(4));
    AddOutline(frame, "edge", Place::Fill(), theme::kGold);
    unlockFx_ = AddWidget<Flourish>(frame, "unlockFx", Place::Sized(0, 0), "ui/menu#unlock", 2.5f);
    stateTxt_ = AddText(popup.content, "stateTxt", Place::BottomBand(44, 96), "", theme::kHeading);

    Layout& row = AddLayout(popup.content, "buttons", Place::BottomBand(76), Flow::Row(16));
    close2Btn_ = AddButton(row, "close2Btn", Place::Sized(200, 76), "");
    close2Btn_->onClick.Add(this, [&popup] { popup.Close(); });
    buyBtn_ = AddButton(row, "buyBtn", Place::Sized(320, 76), "UNLOCK ALL", ButtonStyle::Gold, "ui/icons#crown");
    buyBtn_->onClick.Add(this, &FullPackHeroController::OnBuyComplete);
}

void FullPackHeroController::OnBuyComplete() {
    // The grant has to come before ShowState, which counts the flags again; the other way round
    // the popup would go on offering the pack.
    GrantHeroPack(PackType::HeroFull);
    unlockFx_->Play();
    ShowState();
}

void FullPackHeroController::ShowState() {
    // With 3 heroes locked the line says 3, the buy button is gold and the other reads LATER. At 0
    // the buy button turns grey and takes no more taps.
    const auto locked = std::ranges::count(GameManager::ins->playerHeroInfor, false, &PlayerHeroInfor::isUnlock);
    stateTxt_->SetText(locked == 0
                           ? "Every hero is yours!"
                           : fmt::format("Unlock every hero at once: <color=#ffc94d>{}</color> still locked", locked));
    buyBtn_->SetStyle(locked == 0 ? ButtonStyle::Grey : ButtonStyle::Gold);
    buyBtn_->interactable = locked > 0;
    close2Btn_->label->SetText(locked == 0 ? "OK" : "LATER");
}

Object& BuildFullHeroPopup(Object& menu) {
    Popup& popup = AddPopup(menu, "fullHeroUI", {1120, 580}, "ALL HEROES");
    popup.object.Add<FullPackHeroController>(popup);
    return popup.object;
}

}  // namespace ember

/*
 * Builds the daily gift popup and keeps it in step with the save. Whenever it is enabled, SetUp
 * fills the cards from the shipped calendar and ShowClaimState then sets all that depends on
 * whether today's gift is still due. Claim takes the gift through TakeDailyGift and repeats only
 * the second step.
 */
#include "menu/daily/daily_gift_controller.h"

#include "core/save/game_manager.h"
#include "core/screen/key_cap.h"
#include "core/services/audio_manager.h"
#include "menu/common/cell_list.h"
#include "menu/common/flourish.h"
#include "menu/daily/daily_gift_item_ui.h"
#include "menu/daily/daily_rules.h"

namespace ember {
namespace {

constexpr int kColumns = 5;
constexpr float kCloseSeconds = 0.5f;
constexpr float kRevealSeconds = 0.35f, kRevealedScale = 1.35f;
constexpr Vec2 kPresentAt{0, 36};

}  // namespace

DailyGiftController::DailyGiftController(Popup& popup) {
    ins = this;
    // `onClosed` is read at the click, so it can be assigned after construction.
    popup.closeBtn->onClick.Set(this, [this, &popup] { popup.Close(kCloseSeconds, onClosed); });

    Layout& calendar = AddLayout(popup.content, "calendar", Place::LeftBand(750, 4, 6), Flow::Grid(kColumns, 12));
    for (int day = 1; day <= kCalendarDays; ++day) {
        items.emplace_back(AddWidget<DailyGiftItemUI>(calendar, "day", Place::Center({0, 0}, DailyGiftItemUI::kSize),
                                                      "DAY " + std::to_string(day)));
    }

    Image& today = AddImage(popup.content, "today", Place::RightBand(300, 4, 6), theme::kWellFrame);
    AddAmbience(today, kPresentAt, "effects/common#radiance", 0.92f);
    dayTxt_ = AddText(today, "dayTxt", Place::TopBand(56, 18, 16), "", theme::kTitle.Tint(theme::kGold));
    present_ = AddImage(today, "present", Place::Center(kPresentAt, {190, 190}), "ui/daily#present");
    // Shares its place with the present; ShowClaimState shows one of the two at a time.
    showItem_ =
        AddWidget<DailyGiftItemUI>(today, "showItem", Place::Center(kPresentAt, DailyGiftItemUI::kSize), "YOURS!");
    noteTxt_ =
        AddText(today, "noteTxt", Place::BottomBand(30, 108, 12), "", theme::kLabel.Size(22).Tint(theme::kMuted));
    btnClaim_ = AddButton(today, "btnClaim", Place::BottomBand(76, 22, 26), "");
    GiveKey(*btnClaim_, Key::Return);
    btnClaim_->onClick.Add(this, &DailyGiftController::Claim);
    claimFx_ = AddWidget<Flourish>(today, "claimFx", Place::Center(kPresentAt, {0, 0}), "ui/daily#confetti");
}

void DailyGiftController::SetUp() {
    // This count stays the same when today's gift is claimed, so the day's number and the gold
    // card do not move on until the next day. If the calendar had 10 days, 23 earlier gifts would
    // give "Day 24" and the gold card at index 3.
    const int before = GiftsBeforeToday(*GameManager::ins);
    dayTxt_->SetText("Day " + std::to_string(before + 1));
    for (int day = 0; day < kCalendarDays; ++day) {
        items[day]->ShowDailyGiftItem(ShippedCalendar().dailyData[day], day == before % kCalendarDays);
    }
    showItem_->ShowDailyGiftItem(ShippedCalendar().AfterGifts(before), true);
    ShowClaimState();
}

void DailyGiftController::ShowClaimState() {
    const bool isDue = GameManager::ins->isCanGetDailyGift;
    // Once claimed, today's card counts as well: after 3 earlier gifts, cards 0 to 2 are ticked
    // while the gift is due and 0 to 3 afterwards. The one is added after the remainder, so that
    // claiming the calendar's last day ticks every card instead of none.
    const int daysTaken = GiftsBeforeToday(*GameManager::ins) % kCalendarDays + !isDue;
    for (int day = 0; day < kCalendarDays; ++day) items[day]->SetTaken(day < daysTaken);
    present_->SetActive(isDue);
    showItem_->SetActive(!isDue);
    noteTxt_->SetText(isDue ? "Your gift is waiting" : "Come back tomorrow!");
    btnClaim_->label->SetText(isDue ? "CLAIM" : "CLAIMED");
    btnClaim_->SetStyle(isDue ? ButtonStyle::Gold : ButtonStyle::Grey);
    btnClaim_->interactable = isDue;
}

void DailyGiftController::Claim() {
    if (!TakeDailyGift(ShippedCalendar(), *GameManager::ins)) return;
    // SetUp is left out on purpose: with the hero now unlocked, it would redraw a hero's card as
    // an ordinary drop at the very moment of the reveal.
    ShowClaimState();
    PopIn(*showItem_, kRevealSeconds, kRevealedScale);
    claimFx_->Play();
    AudioManager::instance->PlayAudio(AudioType::claim);
}

Popup& BuildDailyGift(Object& menu) {
    Popup& popup = AddPopup(menu, "dailyGiftUI", {1130, 600}, "DAILY GIFT");
    popup.object.Add<DailyGiftController>(popup);
    return popup;
}

}  // namespace ember

/*
 * Builds the card for a day's gift and fills it from the calendar's data. The contents and the
 * gold frame are set by ShowDailyGiftItem, the dark sheet with its check by SetTaken, so a claim
 * can tick a card without redrawing its gift.
 */
#include "menu/daily/daily_gift_item_ui.h"

#include "core/save/game_manager.h"
#include "menu/daily/daily_rules.h"
#include "menu/shell/hero_looks.h"

namespace ember {

static constexpr Color kItemGlow = Color::Hex(0xb86bff);

DailyGiftItemUI::DailyGiftItemUI(const Place& place, std::string_view caption) : Image(place, theme::kTileFrame) {
    glow_ = AddImage(object, "glow", Place::Sized(136, 136), "ui/frames#glow");
    captionTxt_ = AddText(object, "captionTxt", Place::TopBand(26, 6, 10), caption, theme::kCaption);
    itemIcon_ = AddImage(object, "itemIcon", Place::Center({0, 1}, {104, 86}));
    hero_ = AddWidget<Avatar>(object, "hero", Place::Center({0, 1}, {88, 88}), theme::kGold);
    valueTxt_ = AddText(object, "valueTxt", Place::BottomBand(32, 6, 10), "", theme::kOutlined.Size(27));
    taken_ = AddImage(object, "taken", Place::Fill(), theme::kSolidFrame, theme::kInk.WithAlpha(0.62f));
    // A child of the sheet, so both show and hide together.
    AddImage(taken_, "check", Place::Sized(64, 64), "ui/icons#check");
    taken_->Hide();
    goldFrame_ = AddImage(object, "goldFrame", Place::Fill(-12), "ui/frames#halo", theme::kGold);
}

void DailyGiftItemUI::ShowDailyGiftItem(const DailyData& day, bool isGold) {
    // Asked anew on each call, for the same day stops being a hero's once that hero is unlocked.
    const bool isHero = GiftUnlocksHero(day, *GameManager::ins);
    hero_->SetActive(isHero);
    if (isHero) hero_->ShowHero(kGiftHero);
    itemIcon_->SetActive(!isHero);
    itemIcon_->SetPicture(day.drop.icon);
    valueTxt_->SetText(isHero ? std::string(NameOf(kGiftHero)) : std::to_string(day.drop.value));

    // Coins are tested before gems, as in GrantGift, so a day flagged as both glows gold and pays
    // coins.
    glow_->color = (day.isCoin || isHero ? theme::kGold : day.isGem ? theme::kBlue : kItemGlow).WithAlpha(0.55f);
    captionTxt_->color = isGold ? theme::kGold : theme::kMuted;
    goldFrame_->SetActive(isGold);
}

}  // namespace ember

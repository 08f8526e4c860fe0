/*
 * Builds a hero's card and dresses it for one of three cases: no template yet, locked, or owned.
 * SetUp keeps the price row it is given, and BuyHero and TakeRole later take the hero's type from
 * that row, so it has to run before a button is pressed. Both of those copy records out of the
 * save, change the copy, write it back and raise onChanged. Neither dresses the card again, so the
 * new state shows once a listener calls SetUp.
 */
#include "menu/heroes/hero_item_ui.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/pools/templates.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "menu/common/flourish.h"
#include "menu/common/hero_showcase.h"
#include "menu/common/price.h"
#include "menu/heroes/progress_rules.h"

namespace ember {
namespace {

constexpr float kButtonHeight = 60;

/// What an owned hero's button offers.
struct RoleOffer {
    std::string_view label;
    HeroEquipState role;
    ButtonStyle style = ButtonStyle::Gold;
};

// Looks at the role being chosen first, then at the hero's own state. The hero who is already main
// gets no offer while a main hero is chosen, and its card then shows no button.
std::optional<RoleOffer> OfferFor(HeroEquipState state, HeroEquipState roleChosen) {
    using enum HeroEquipState;
    if (roleChosen == MainHero)
        return state == MainHero ? std::nullopt : std::optional<RoleOffer>({"CHOOSE MAIN", MainHero});
    if (state == SupportHero) return RoleOffer{"REMOVE SUPPORT", NoneEquip, ButtonStyle::Red};
    if (state == MainHero) {
        // With nobody to trade places with, the swap does nothing, and its button says so by being grey.
        const auto& heroes = GameManager::ins->playerHeroInfor;
        const bool hasSupport = std::ranges::find(heroes, SupportHero, &PlayerHeroInfor::state) != heroes.end();
        // AssignRole trades the two states when the main hero is given the support role. Grey is
        // just the look: the button can still be pressed, and TakeRole then finds nothing changed.
        return RoleOffer{"SWAP SUPPORT", SupportHero, hasSupport ? ButtonStyle::Plain : ButtonStyle::Grey};
    }
    return RoleOffer{"CHOOSE SUPPORT", SupportHero};
}

}  // namespace

HeroItemUI::HeroItemUI(const Place& place) : Widget(place) {
    showcase_ = AddWidget<HeroShowcase>(object, "showcase", Place::Fill(), 0.33f, 0.47f);
    unlockFx_ = AddWidget<Flourish>(showcase_->Ground(), "unlockFx", Place::Center({0, 80}, {0, 0}), "ui/menu#unlock");
    halo_ = AddImage(object, "halo", Place::Fill(-11), "ui/frames#halo", theme::kGold);
    heroNameTxt_ = AddText(object, "heroNameTxt", Place::TopBand(36, 6, 14), "", theme::kHeading.Size(28).Left());
    stateTxt_ =
        AddText(object, "stateTxt", Place::BottomBand(26, kButtonHeight + 12, 8), "", theme::kOutlined.Size(19));

    // The gear worn, out of the three slots: a sword marks it as gear, and it keeps clear of the red of a notice.
    noti_ = AddImage(object, "noti", Place::TopRight({-8, -10}, {62, 30}), theme::kWellFrame);
    AddImage(noti_, "gearIcon", Place::Left({5, 0}, {22, 22}), "ui/icons#sword");
    notiText_ = AddText(noti_, "notiText", Place::Inset(26, 0, 4, 0), "", theme::kCaption.Tint(theme::kGold));

    // Both buttons share this place, which works because SetUp leaves at most one of them showing.
    const Place action = Place::Bottom({0, 9}, {Size().x - 18, kButtonHeight});
    buyBtn_ = AddPriceButton(object, "buyBtn", action, "ui/icons#coin", "");
    buyBtn_->onClick.Add(this, &HeroItemUI::BuyHero);
    selectedBtn_ = AddButton(object, "selectedBtn", action, "");
}

void HeroItemUI::SetUp(const HeroPrice& hero, HeroEquipState roleChosen) {
    hero_ = hero;
    const PlayerHeroInfor& record = GameManager::ins->Hero(hero.type);
    const bool isComingSoon = !Templates::Has(hero.type);
    object.name = NameOf(hero.type);
    showcase_->ShowHero(hero.type);
    heroNameTxt_->SetText(record.heroName);
    // Back to the plain look first, as the card may have shown an owned hero before, and the
    // locked and coming-soon cases touch neither the halo nor the gear mark.
    noti_->Hide();
    halo_->Hide();
    stateTxt_->color = theme::kPaper;
    buyBtn_->SetActive(!isComingSoon && !record.isUnlock);
    selectedBtn_->SetActive(isComingSoon);
    // ShowOwned adds a handler each time, so without this a second SetUp would leave the old
    // role's handler beside the new one.
    selectedBtn_->onClick.Clear();

    if (isComingSoon) {
        stateTxt_->SetText("Still in training");
        selectedBtn_->label->SetText("COMING SOON");
        selectedBtn_->SetStyle(ButtonStyle::Grey);
    } else if (record.isUnlock) {
        ShowOwned(record, roleChosen);
    } else {
        stateTxt_->SetText("Unlock " + record.heroName);
        ShowPrice(*buyBtn_, {hero.cost, hero.prizeType});
    }
}

void HeroItemUI::ShowOwned(const PlayerHeroInfor& hero, HeroEquipState roleChosen) {
    const bool isMain = hero.state == HeroEquipState::MainHero;
    halo_->SetActive(hero.state != HeroEquipState::NoneEquip);
    // A hero with no role gets teal as well, which colours its level text while the halo stays
    // hidden.
    halo_->color = stateTxt_->color = isMain ? theme::kGold : theme::kTeal;
    // The level says what a hero brought into a fight would be worth there.
    const std::string level = fmt::format("LVL {}", hero.level);
    stateTxt_->SetText(hero.state == HeroEquipState::NoneEquip
                           ? level
                           : fmt::format("{} - {}", isMain ? "MAIN HERO" : "SUPPORT HERO", level));

    // With a weapon and a ring worn and no armor, this counts 2 and the mark reads "2/3".
    const auto worn = std::ranges::count_if(EnumValues<InvenItemType>(),
                                            [&](InvenItemType kind) { return hero.Slot(kind) != kEmptySlot; });
    noti_->SetActive(worn > 0);
    notiText_->SetText(fmt::format("{}/{}", worn, EnumCount<InvenItemType>()));

    // SetUp has already hidden the button for an owned hero, so having no offer needs no further
    // step.
    if (const auto offer = OfferFor(hero.state, roleChosen)) {
        selectedBtn_->Show();
        selectedBtn_->label->SetText(offer->label);
        selectedBtn_->SetStyle(offer->style);
        selectedBtn_->onClick.Add(this, [this, role = offer->role] { TakeRole(role); });
    }
}

void HeroItemUI::BuyHero() {
    if (!TryPay({hero_.cost, hero_.prizeType})) return;
    PlayerHeroInfor hero = GameManager::ins->Hero(hero_.type);
    hero.isUnlock = true;
    GameManager::ins->ChangeHeroInfor(hero);
    AudioManager::instance->PlayAudio(AudioType::Chest_Opening);
    unlockFx_->Play();
    onChanged();
}

void HeroItemUI::TakeRole(HeroEquipState role) {
    auto heroes = GameManager::ins->playerHeroInfor;
    AssignRole(heroes, hero_.type, role);
    // AssignRole returns nothing, so comparing the lists tells whether a role moved. If none did,
    // there is no write, sound or signal.
    if (heroes == GameManager::ins->playerHeroInfor) return;
    GameManager::ins->SetPlayerHeroInfor(std::move(heroes));
    AudioManager::instance->PlayAudio("swap");
    onChanged();
}

}  // namespace ember

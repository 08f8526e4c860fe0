/*
 * Presents the heroes a player has just obtained and grants them in the same call. Welcome sizes
 * and titles the window, fills a card per hero and only then writes to the save: shards for those
 * already owned, unlocking for the rest. Titles, cards and shards all depend on the state before
 * the grant, so a caller must not unlock the heroes beforehand.
 */
#include "menu/store/show_buy_hero.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/save/game_manager.h"
#include "core/screen/key_cap.h"
#include "core/services/audio_manager.h"
#include "core/tables/tables.h"
#include "menu/common/flourish.h"
#include "menu/common/hero_showcase.h"
#include "menu/common/price.h"
#include "menu/store/store_rules.h"

namespace ember {
namespace {

constexpr Vec2 kWindowSize{570, 620};
constexpr Vec2 kCardSize{500, 450};
constexpr float kCardGap = 16;
constexpr std::string_view kUnlockedTitle = "UNLOCKED";
// Heroes already owned bring only shards, and the title must not claim otherwise.
constexpr std::string_view kShardsTitle = "HERO SHARDS";

Text& AddStat(Host row, std::string name, std::string_view icon) {
    Image& well = AddImage(row, "stat", Place::Sized(170, 50), theme::kWellFrame);
    AddImage(well, "icon", Place::Left({10, 0}, {36, 36}), icon);
    // The icon ends at 10 + 36 = 46, so the number starts just clear of it.
    return AddText(well, std::move(name), Place::Inset(50, 0, 14, 0), "", theme::kLabel.Size(28));
}

}  // namespace

ShowBuyOfferHero::ShowBuyOfferHero(const Place& place) : Widget(place) {
    graphic_ = AddWidget<HeroShowcase>(object, "graphic", Place::Fill(), 0.21f, 0.56f);
    unlockFx_ = AddWidget<Flourish>(graphic_->Ground(), "unlockFx", Place::Center({0, 80}, {0, 0}), "ui/menu#unlock");
    heroNameTxt_ = AddText(object, "heroNameTxt", Place::TopBand(52, 8, 22), "", theme::kTitle.Left());
    newsTxt_ = AddText(object, "newsTxt", Place::TopBand(34, 16, 22), "", theme::kOutlined.Tint(theme::kGold).Right());
    Layout& row = AddLayout(object, "stats", Place::BottomBand(50, 14), Flow::Row(14));
    hpTxt_ = AddStat(row, "hpTxt", "ui/icons#hp");
    dmgTxt_ = AddStat(row, "dmgTxt", "ui/icons#damage");
}

// Here wasOwned means owned before this purchase, so it must be read before Welcome changes the
// save.
void ShowBuyOfferHero::SetUp(HeroType hero, bool wasOwned) {
    const HeroEvolveInfor& growth = ShippedTables().evolveData.Of(hero);
    graphic_->ShowHero(hero);
    heroNameTxt_->SetText(NameOf(hero));
    newsTxt_->SetText(wasOwned ? fmt::format("+{} SHARDS", kShardsForOwnedHero) : "NEW HERO");
    // The first entry of each list is the hero's starting value, so neither list may be empty. An
    // owned hero's card shows these values too, not what the hero has grown to.
    hpTxt_->SetText(NumberText(growth.baseHP.front()));
    dmgTxt_->SetText(NumberText(growth.baseAttack.front()));
    unlockFx_->Play();
}

ShowBuyHero::ShowBuyHero(Popup& popup) : popup_(popup) {
    // The store's buying code reaches this popup through ins, so it has to be built before the
    // first hero is bought.
    ins = this;
    Layout& row = AddLayout(popup.content, "heroes", Place::TopBand(kCardSize.y), Flow::Row(kCardGap));
    for (auto& card : cards_) card = AddWidget<ShowBuyOfferHero>(row, "hero", Place::Center({0, 0}, kCardSize));
    ButtonVfx& okBtn = AddButton(popup.content, "okBtn", Place::Bottom({0, 0}, {240, 70}), "OK", ButtonStyle::Gold);
    okBtn.onClick.Add(this, [this] { popup_.Close(); });
    GiveKey(okBtn, Key::Return);
}

void ShowBuyHero::Welcome(std::span<const HeroType> heroes) {
    GameManager& save = *GameManager::ins;
    // One hero keeps the width of 570, and two make it 570 + 500 + 16 = 1086. The span must not be
    // empty, since its unsigned size less one would wrap round to a huge width.
    popup_.window->SetSize(kWindowSize + Vec2{(heroes.size() - 1) * (kCardSize.x + kCardGap), 0});
    // One new hero among them is enough for the unlocked title; the other is for when all were
    // owned.
    const bool isAnyNew = std::ranges::any_of(heroes, [&](HeroType hero) { return !save.Hero(hero).isUnlock; });
    popup_.title->SetText(isAnyNew ? kUnlockedTitle : kShardsTitle);
    popup_.Show();
    for (size_t i = 0; i < cards_.size(); ++i) {
        // Cards without a hero are switched off, so the second of an earlier pair does not linger
        // beside a single hero.
        cards_[i]->SetActive(i < heroes.size());
        if (i < heroes.size()) cards_[i]->SetUp(heroes[i], save.Hero(heroes[i]).isUnlock);
    }
    AudioManager::instance->PlayAudio("unlock");

    // Shards go to the heroes owned so far, so they are worked out first. After UnlockHeroes the
    // new ones would count as owned and bring shards as well.
    ShardsForOwned(save, heroes).Grant(save);
    UnlockHeroes(save, heroes);
}

void BuildHeroBoughtPopup(Object& menu) {
    // Size and title are only a start, as Welcome sets both each time.
    Popup& popup = AddPopup(menu, "buyHeroPanel", kWindowSize, kUnlockedTitle);
    popup.object.Add<ShowBuyHero>(popup);
}

}  // namespace ember

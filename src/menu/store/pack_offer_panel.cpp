/*
 * Shows one offer in a popup and hands over its contents on a tap. The type held in type_ is the
 * guard: ShowPackOffer sets it, Close empties it and Buy does nothing without it, so a second tap
 * during the fade grants nothing. Pairs of heroes also go through PackOfferUI, which records them
 * as bought; gems and gear are granted from here and not recorded.
 */
#include "menu/store/pack_offer_panel.h"

#include <fmt/core.h>

#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "menu/store/free_reward_popup.h"
#include "menu/store/goods_art.h"
#include "menu/store/pack_offer_ui.h"
#include "menu/store/show_buy_hero.h"
#include "menu/store/store_rules.h"

namespace ember {
namespace {

constexpr float kFadeSeconds = 0.5f;

bool IsGemOffer(OfferType type) { return type == OfferType::Gem15000 || type == OfferType::Gem2000; }

std::string NoteOn(OfferType type) {
    // Gem offers are told apart first, since they have no heroes either and would otherwise get
    // the note on gear.
    if (IsGemOffer(type)) return "Spend them on heroes, spells, gear and coins.";
    if (HeroesOf(type).empty()) return "A weapon, an armor and a ring, all three of the same star.";
    return fmt::format("Both are yours at once. A hero you already have brings {} shards.", kShardsForOwnedHero);
}

}  // namespace

PackOfferPanel::PackOfferPanel(Popup& popup) : popup_(popup) {
    constexpr float kArtWidth = 500, kGap = 28;
    icon_ = AddWidget<GoodsArt>(popup.content, "icon", Place::LeftBand(kArtWidth), 0.16f, 0.64f);
    Widget& side = AddWidget(popup.content, "side", Place::Inset(kArtWidth + kGap, 0, 0, 0));
    packName_ = AddText(side, "packName", Place::TopBand(56, 34), "", theme::kTitle);
    AddWash(side, "rule", Place::TopBand(4, 104), "ui/frames#rule", theme::kGold);
    packDescription_ =
        AddText(side, "packDescription", Place::TopBand(48, 130), "", theme::kHeading.Size(38).Tint(theme::kGold));
    noteTxt_ = AddText(side, "noteTxt", Place::Inset(10, 196, 10, 100), "",
                       theme::kBody.Size(25).Tint(theme::kMuted).Centered());
    AddButton(side, "buyBtn", Place::Bottom({0, 6}, {280, 80}), "GET", ButtonStyle::Gold)
        .onClick.Add(this, &PackOfferPanel::Buy);
    // The close button has to run this Close too, so that type_ is emptied as soon as the fade
    // starts.
    popup.closeBtn->onClick.Set(this, &PackOfferPanel::Close);
}

void PackOfferPanel::ShowPackOffer(const OfferPack& offer) {
    popup_.Hide();  // It may still be fading from the last time.
    popup_.Show();
    type_ = offer.packType;
    icon_->ShowGoods(offer, HeroesOf(offer.packType));
    packName_->SetText(offer.packName);
    packDescription_->SetText(offer.packDescription);
    noteTxt_->SetText(NoteOn(offer.packType));
}

void PackOfferPanel::Buy() {
    if (!type_) return;
    // Copied before Close, which empties the optional.
    const OfferType type = *type_;
    Close();
    AudioManager::instance->PlayAudio(AudioType::Chest_Opening);

    if (const std::vector<HeroType> pair = HeroesOf(type); !pair.empty()) {
        // Welcome already grants the heroes. PackOfferUI::Buy, despite its name, only records the
        // offer and puts another in its place.
        ShowBuyHero::ins->Welcome(pair);
        return PackOfferUI::Ins->Buy(type);
    }
    // Ends at once the fade that Close has begun; for a pair of heroes it runs on.
    popup_.Hide();
    const Rewards contents = ContentsOf(type, Rng());
    // Gems go straight into the save, without a popup to show them.
    IsGemOffer(type) ? contents.Grant(*GameManager::ins) : ShowFreeOrBuyItem(contents);
}

void PackOfferPanel::Close() {
    type_.reset();
    popup_.Close(kFadeSeconds);
}

void BuildOffers(Object& menu, ButtonVfx& offerBtn) {
    Popup& popup = AddPopup(menu, "offerPanel", {1000, 530}, "SPECIAL OFFER");
    menu.Add<PackOfferUI>(offerBtn, popup.object.Add<PackOfferPanel>(popup));
}

}  // namespace ember

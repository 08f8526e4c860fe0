/*
 * Keeps the current offer and the list of bought ones in step with the save and with the home
 * page's button. OnCreate loads both; later changes go through ChangeOffer, which draws an offer,
 * stores it and shows it on the button. The popup is handed whichever offer is current when it
 * opens, and calls Buy when a pair of heroes is taken.
 */
#include "menu/store/pack_offer_ui.h"

#include "core/save/game_manager.h"
#include "core/save/save_files.h"
#include "core/save/save_keys.h"
#include "engine/base/fatal.h"
#include "engine/platform/preferences.h"
#include "menu/shell/hero_looks.h"
#include "menu/store/pack_offer_panel.h"
#include "menu/store/store_rules.h"

namespace ember {
namespace {

constexpr const char* kBoughtFile = "Buy Offer Pack1";

// An offer's number is its row in offerData, so the table must keep the order of OfferType.
const OfferPack& OfferOf(OfferType type) { return ShippedStoreTables().offerData[static_cast<size_t>(type)]; }

void StoreBought(const std::vector<OfferType>& offers) {
    std::vector<int> numbers;
    // The file holds the bare numbers of OfferType, so renumbering the enum would change what an
    // existing save counts as bought.
    for (const OfferType offer : offers) numbers.push_back(static_cast<int>(offer));
    GameManager::ins->Folder().Write(kBoughtFile, ToJson(numbers));
}

/// Only a pair of heroes is ever bought, which leaves every draw something to find. Any other list is damaged.
std::optional<std::vector<OfferType>> ParseBought(const std::string& text) try {
    std::vector<OfferType> offers;
    for (const int number : FromJson<std::vector<int>>(text, kBoughtFile)) {
        // One wrong number discards the whole list, including the offers read before it.
        if (HeroesOf(offers.emplace_back(static_cast<OfferType>(number))).empty()) return std::nullopt;
    }
    return offers;
} catch (const FatalError&) {
    return std::nullopt;
}

std::vector<OfferType> LoadBought() {
    std::optional<std::vector<OfferType>> offers;
    GameManager::ins->LoadKeptFile(kBoughtFile,
                                   [&](const std::string& text) { return (offers = ParseBought(text)).has_value(); });
    // Without a usable list an empty one is made and written at once, so there is a value to
    // return in either case.
    if (!offers) StoreBought(offers.emplace());
    return *offers;
}

}  // namespace

PackOfferUI::PackOfferUI(ButtonVfx& btn, PackOfferPanel& offerPanel) : btn_(btn), offerPanel_(offerPanel) {
    Ins = this;
    for (float x = -27; auto& face : faces_) {
        // The exchange flips x after each use, which puts the faces at -27 and 27.
        face = AddWidget<Avatar>(btn, "face", Place::Top({std::exchange(x, -x), -8}, {64, 64}), theme::kGold);
    }
    btn.icon->SetPlace(Place::Top({0, 4}, {88, 88}));
    btn.onClick.Add(this, &PackOfferUI::ShowCurrentOffer);
}

void PackOfferUI::OnCreate() {
    buyOffers = LoadBought();
    curOfferType = static_cast<OfferType>(GameManager::ins->Prefs().GetInt(key::kCurrentOffer));
    // The stored offer stays current from one session to the next. One that is on the bought list
    // is replaced, as when the game ended after Buy had written the list but before the new offer
    // was stored.
    std::ranges::count(buyOffers, curOfferType) == 0 ? ShowOfferPack() : ChangeOffer();
}

void PackOfferUI::ShowCurrentOffer() { offerPanel_.ShowPackOffer(OfferOf(curOfferType)); }

void PackOfferUI::ShowRandomOffer() {
    ChangeOffer();
    ShowCurrentOffer();
}

void PackOfferUI::Buy(OfferType type) {
    // The type must be on the list before ChangeOffer, so that the draw can leave it out.
    buyOffers.push_back(type);
    StoreBought(buyOffers);
    ChangeOffer();
}

void PackOfferUI::ChangeOffer() {
    curOfferType = DrawOffer(buyOffers, Rng());
    GameManager::ins->Prefs().SetInt(key::kCurrentOffer, static_cast<int>(curOfferType));
    ShowOfferPack();
}

void PackOfferUI::ShowOfferPack() {
    const OfferPack& offer = OfferOf(curOfferType);
    const std::vector<HeroType> heroes = HeroesOf(curOfferType);
    btn_.icon->SetPicture(offer.icon);
    btn_.label->SetText(offer.packDescription);
    for (size_t i = 0; i < faces_.size(); ++i) {
        // Both faces are set each time, so those of a pair vanish when gems or gear follow.
        faces_[i]->SetActive(i < heroes.size());
        if (i < heroes.size()) faces_[i]->ShowHero(heroes[i]);
    }
}

}  // namespace ember

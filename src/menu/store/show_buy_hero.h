#pragma once

#include <array>
#include <span>

#include "core/save/save_enums.h"
#include "core/screen/popup.h"

namespace ember {

class Flourish;
class HeroShowcase;

/// One hero just bought: its figure, its name and what it starts with.
class ShowBuyOfferHero final : public Widget {
public:
    explicit ShowBuyOfferHero(const Place& place);

    void SetUp(HeroType hero, bool wasOwned);

private:
    Ref<HeroShowcase> graphic_;
    Ref<Flourish> unlockFx_;
    Ref<Text> heroNameTxt_, newsTxt_, hpTxt_, dmgTxt_;
};

/// The popup that hands over a hero from the store, or the two of an offer.
class ShowBuyHero final : public Component {
public:
    static inline Ref<ShowBuyHero> ins;

    explicit ShowBuyHero(Popup& popup);

    /// Unlocks one or two heroes, or pays shards for one already owned, and opens on them.
    void Welcome(std::span<const HeroType> heroes);

private:
    Popup& popup_;
    std::array<Ref<ShowBuyOfferHero>, 2> cards_;
};

void BuildHeroBoughtPopup(Object& menu);

}  // namespace ember

#pragma once

#include <array>

#include "core/screen/buttons.h"
#include "menu/store/store_tables.h"

namespace ember {

class Avatar;
class PackOfferPanel;

/// Keeps one offer current, on the home page's offer button and in the offer popup, and remembers those bought.
class PackOfferUI final : public Component {
public:
    static inline Ref<PackOfferUI> Ins;

    OfferType curOfferType{};
    std::vector<OfferType> buyOffers;

    PackOfferUI(ButtonVfx& btn, PackOfferPanel& offerPanel);

    void OnCreate() override;

    void ShowCurrentOffer();
    /// Draws a new current offer and opens the popup on it.
    void ShowRandomOffer();
    /// Takes the offer out of the draw for good, and puts another on the button.
    void Buy(OfferType type);

private:
    void ChangeOffer();
    void ShowOfferPack();

    ButtonVfx& btn_;
    PackOfferPanel& offerPanel_;
    std::array<Ref<Avatar>, 2> faces_;
};

}  // namespace ember

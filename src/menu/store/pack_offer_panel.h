#pragma once

#include "core/screen/popup.h"
#include "menu/store/store_tables.h"

namespace ember {

class GoodsArt;

/// The offer popup. Each showing grants its offer at most once.
class PackOfferPanel final : public Component {
public:
    explicit PackOfferPanel(Popup& popup);

    void ShowPackOffer(const OfferPack& offer);

private:
    void Buy();
    void Close();

    Popup& popup_;
    Ref<GoodsArt> icon_;
    Ref<Text> packName_, packDescription_, noteTxt_;
    std::optional<OfferType> type_;  ///< Empty once taken or closed.
};

/// The offer popup, and the `PackOfferUI` that drives it from the home page's button.
void BuildOffers(Object& menu, ButtonVfx& offerBtn);

}  // namespace ember

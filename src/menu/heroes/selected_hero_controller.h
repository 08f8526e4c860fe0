#pragma once

#include "core/save/save_enums.h"
#include "core/screen/widgets.h"

namespace ember {

class HeroItemUI;

/// The hero list: a card for every hero, those who can fight first.
class SelectedHeroController final : public Component {
public:
    Ref<Popup> popup;
    Ref<ScrollView> list;
    std::vector<Ref<HeroItemUI>> cells;

    /// A hero has been bought or a role has changed.
    Signal<> onChanged;
    /// The list is halfway out of sight.
    Signal<> onClosing;

    /// `role` is the one that the cards offer: main or support.
    void Open(HeroEquipState role);
    void Closed();
    void ShowHeroes();

private:
    HeroEquipState curChooseEquip_{};
};

SelectedHeroController& AddHeroListPopup(Host page);

}  // namespace ember

#pragma once

#include "core/save/save_records.h"
#include "core/screen/widgets.h"
#include "core/tables/hero_tables.h"

namespace ember {

class Flourish;
class HeroShowcase;

/// One hero's card in the hero list. It sells a locked hero, and gives an owned one the role being chosen. A hero
/// without a template cannot fight yet, and is only announced.
class HeroItemUI : public Widget {
public:
    /// The card has changed the save.
    Signal<> onChanged;

    explicit HeroItemUI(const Place& place);

    void SetUp(const HeroPrice& hero, HeroEquipState roleChosen);

private:
    void ShowOwned(const PlayerHeroInfor& hero, HeroEquipState roleChosen);
    void BuyHero();
    void TakeRole(HeroEquipState role);

    HeroPrice hero_;
    Ref<HeroShowcase> showcase_;
    Ref<Text> heroNameTxt_, stateTxt_, notiText_;
    Ref<Widget> noti_;
    Ref<Image> halo_;
    Ref<ButtonVfx> buyBtn_, selectedBtn_;
    Ref<Flourish> unlockFx_;
};

}  // namespace ember

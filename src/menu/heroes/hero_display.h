#pragma once

#include "core/save/save_records.h"
#include "core/screen/widgets.h"

namespace ember {

class CountingText;
class Flourish;
class HeroShowcase;
class InventoryItemUI;

/// The left half of the hero overview: the main hero with level, gear and combat figures, the support hero, and the
/// buttons that change them. It only shows; `OverviewController` acts.
class HeroDisplay final : public Component {
public:
    Ref<HeroShowcase> mainCharacter, supCharacter;
    Ref<Text> mainHeroName, supportHeroName, levelTxt, evolveHintTxt;
    Ref<Image> expSlider;
    Ref<StarRow> stars;
    std::vector<Ref<InventoryItemUI>> slots;  ///< In `InvenItemType` order.
    Ref<CountingText> hpInforTxt, dmgInforTxt, critInforTxt, critDmgInforTxt;
    Ref<ButtonVfx> mainHeroBtn, supportHeroBtn, changeBtn, evolveBtn;
    Ref<Flourish> upgradeFX, upLevelFX;

    /// Draws all of it from the save.
    void Redraw();

private:
    void ShowHeroData(const PlayerHeroInfor& hero);
    void ShowSupCharacter(const PlayerHeroInfor* hero);
    void CheckEvolve(const PlayerHeroInfor& hero);
};

HeroDisplay& AddHeroDisplay(Host parent, const Place& place);

}  // namespace ember

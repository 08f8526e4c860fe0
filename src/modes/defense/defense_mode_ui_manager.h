#pragma once

#include "core/save/save_enums.h"
#include "core/screen/buttons.h"

namespace ember {

class Carousel;
class ClipPlayer;
class DefenseModeCell;
class DropItemUI;

/// The stage page: ten stages in a carousel, in normal or elite, over what the chosen one pays. It keeps its tab and
/// its stage while hidden.
class DefenseModeUIManager final : public Component {
public:
    // Linked by `BuildDefensePage`.
    Ref<Carousel> scrollView;
    std::vector<Ref<DefenseModeCell>> cells;
    Ref<ButtonVfx> prevCellButton, nextCellButton, btnNormal, btnElite, fightBtn;
    Ref<Widget> eliteHaze;
    Ref<Text> lockedTxt;
    Ref<ClipPlayer> anim;
    Ref<DropItemUI> firstRwItem, gearItem;

    void OnCreate() override;
    void OnEnable() override { Redraw(); }

private:
    void ShowMap(HardMode mode);
    void Redraw();
    void ShowRewards(int stage);
};

/// Fills a page of the menu with it.
void BuildDefensePage(Object& page);

}  // namespace ember

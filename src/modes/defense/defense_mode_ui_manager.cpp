/*
 * Drives the stage page: a click changes the carousel's selection or the controller's mode, and
 * `Redraw` then sets what is seen from those two and the save. The page holds no copy of the tab
 * or the stage, so a redraw has nothing else to bring up to date. The fight button hands the
 * selected index to the controller.
 */
#include "modes/defense/defense_mode_ui_manager.h"

#include <fmt/core.h>

#include "core/save/game_manager.h"
#include "core/tables/tables.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/carousel.h"
#include "modes/defense/defense_data.h"
#include "modes/defense/defense_mode_cell.h"
#include "modes/defense/defense_mode_controller.h"
#include "modes/rewards/drop_item_ui.h"

namespace ember {

static constexpr float kDimArrow = 0.5f;

void DefenseModeUIManager::OnCreate() {
    Carousel* carousel = scrollView.Get();
    carousel->UpdateSelection(0);
    carousel->onSelectedIndexChanged.Add(this, [this](int) { Redraw(); });
    for (int stage = 0; stage < kDefenseStages; ++stage) {
        cells[stage]->onClick.Add(carousel, [=] { carousel->UpdateSelection(stage); });
    }
    prevCellButton->onClick.Add(carousel, &Carousel::SelectPrevCell);
    nextCellButton->onClick.Add(carousel, &Carousel::SelectNextCell);
    btnNormal->onClick.Add(this, [this] { ShowMap(HardMode::Normal); });
    btnElite->onClick.Add(this, [this] { ShowMap(HardMode::Elite); });
    fightBtn->onClick.Add(carousel, [=] { DefenseModeController::ins->PlayStage(carousel->SelectedIndex()); });
}

void DefenseModeUIManager::ShowMap(HardMode mode) {
    // Set first, since the selection's listener redraws from it. The redraw at the end serves when
    // stage 0 was already selected and the carousel reports no change.
    DefenseModeController::ins->mode = mode;
    scrollView->UpdateSelection(0);
    Redraw();
}

void DefenseModeUIManager::Redraw() {
    const HardMode mode = DefenseModeController::ins->mode;
    btnNormal->SetSelected(mode == HardMode::Normal);
    btnElite->SetSelected(mode == HardMode::Elite);
    eliteHaze->SetActive(mode == HardMode::Elite);

    const int selected = scrollView->SelectedIndex(), passed = DefenseStagesPassed(*GameManager::ins, mode);
    for (int stage = 0; stage < kDefenseStages; ++stage) cells[stage]->UpdateContent(passed, stage == selected);
    prevCellButton->opacity = selected > 0 ? 1 : kDimArrow;
    nextCellButton->opacity = selected < kDefenseStages - 1 ? 1 : kDimArrow;

    fightBtn->SetActive(selected <= passed);
    lockedTxt->SetActive(selected > passed);
    // The card at index 4 reads STAGE 5, so the index itself names the stage before it: "Win stage
    // 4 to unlock".
    lockedTxt->SetText(fmt::format("Win stage {} to unlock", selected));
    ShowRewards(selected);
}

void DefenseModeUIManager::ShowRewards(int stage) {
    const DefenseReward& pay = ShippedDefenseTables().rewardData;
    // Both tabs share one first win, so this mark decides even in elite.
    firstRwItem->SetActive(stage >= GameManager::ins->maxDefenseModePass);
    Rewards firstWin;
    firstWin.AddCoins(pay.rewardInFirstWins[stage]);
    firstRwItem->ShowNow(firstWin.Tiles().front());

    // The last entry of a drop list is its finest gear.
    Rewards finest;
    // The list must not be empty, as its size less one is the index: 6 entries give 5.
    finest.AddGear(CatalogueIndex(InvenItemType{}, static_cast<int>(pay.itemDrops[stage].items.size()) - 1));
    DropItem tile = finest.Tiles().front();
    tile.value = 0;
    gearItem->ShowNow(tile);
    anim->Play("DefenseRewardAnim1");
}

}  // namespace ember

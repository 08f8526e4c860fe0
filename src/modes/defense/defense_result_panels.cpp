#include "modes/defense/defense_result_panels.h"

#include "core/pools/poolers.h"
#include "core/save/game_manager.h"
#include "core/screen/widgets.h"
#include "core/services/manager_ads.h"
#include "modes/defense/defense_data.h"
#include "modes/defense/defense_mode_controller.h"
#include "modes/rewards/pending_rewards.h"

namespace ember {

DefenseModeWinUI::DefenseModeWinUI(const Place& place) : ResultPanel(place, Outcome::Win) {
    AddImage(crest_, "shield", Place::Center({0, 18}, {170, 180}), "modes/defense/screens#crest");
    Widget& row = AddButtonRow("buttons");
    AddRetryButton(row, "fightAgainBtn");
    AddHomeButton(row, "homeBtn").SetStyle(ButtonStyle::Gold);
}

void DefenseModeWinUI::OnEnable() {
    ResultPanel::OnEnable();
    ManagerAds::Ins->ShowBanner();
    GameManager& save = *GameManager::ins;
    const int stage = DefenseModeController::ins->curIndex;
    const HardMode mode = DefenseModeController::ins->mode;

    // A stage has one first win, on whichever tab it comes.
    const bool isFirstWin = stage == save.maxDefenseModePass;
    if (isFirstWin) save.SetMaxDefenseModePass(stage + 1);
    if (mode == HardMode::Elite && stage == save.maxDefenseModeElitePass) save.SetMaxDefenseModeElitePass(stage + 1);

    Award(ShippedDefenseTables().rewardData.Roll(stage, mode, isFirstWin, Rng()));
    PendingRewards::GrantAll();
}

DefenseModeLoseUI::DefenseModeLoseUI(const Place& place) : ResultPanel(place, Outcome::Loss) {
    AddAdvice();
    Widget& row = AddButtonRow("buttons");
    AddHomeButton(row, "homeBtn");
    AddRetryButton(row, "fightAgainBtn", ButtonStyle::Gold);
}

void DefenseModeLoseUI::OnEnable() {
    ResultPanel::OnEnable();
    PlayerObjPooler::ins->HideAll();
}

}  // namespace ember

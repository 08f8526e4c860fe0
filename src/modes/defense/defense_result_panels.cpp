#include "modes/defense/defense_result_panels.h"

#include "core/pools/poolers.h"
#include "core/screen/widgets.h"
#include "core/services/manager_ads.h"
#include "modes/defense/defense_mode_controller.h"

namespace ember {

DefenseModeWinUI::DefenseModeWinUI(const Place& place) : ResultPanel(place, Outcome::Win) {
    AddImage(crest_, "shield", Place::Center({0, 18}, {170, 180}), "modes/defense/screens#crest");
    Widget& row = AddButtonRow("buttons");
    // Home stands on the left on every panel; here it is the way on, so it is the gold one.
    AddHomeButton(row, "homeBtn", ButtonStyle::Gold);
    AddRetryButton(row, "fightAgainBtn");
}

void DefenseModeWinUI::OnEnable() {
    ResultPanel::OnEnable();
    ManagerAds::Ins->ShowBanner();
    ShowReward(DefenseModeController::ins->rewards);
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

// The heroes may stand untouched while the stage is lost behind them.
std::string DefenseModeLoseUI::HowLost() const {
    return DefenseModeController::ins->IsTurretDestroyed(TurretType::Center) ? "the main turret fell"
                                                                             : "your heroes fell";
}

}  // namespace ember

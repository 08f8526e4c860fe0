/*
 * Builds the trial's tag on the HUD and two result panels, one per outcome, on a canvas of its
 * own, then lets battle events drive them. The start of a trial shows the tag; a win or a loss
 * hides it and presents the matching panel.
 */
#include "modes/trial/try_game_controller.h"

#include "battle/hud/on_play_manager.h"
#include "core/events/event_bus.h"
#include "core/screen/widgets.h"
#include "modes/trial/try_game_win_ui.h"

namespace ember {

TryGameController::TryGameController(Host hud) {
    tag_ = AddImage(hud, "trialTag", Place::Top({0, -16}, {210, 52}), theme::kWellFrame);
    AddText(tag_, "text", Place::Fill(6), "HERO TRIAL", theme::kHeading.Size(27).Tint(theme::kGold));

    MakeCanvas(object, CanvasLayer::Results);
    winUI_ = AddWidget<TryGameWinUI>(object, "winUI", Place::Fill(), Outcome::Win);
    loseUI_ = AddWidget<TryGameWinUI>(object, "loseUI", Place::Fill(), Outcome::Loss);
}

void TryGameController::OnCreate() {
    using enum EventID;
    RegisterListener<OnWinTryGame>(this, [this] { winUI_->Present(); });
    RegisterListener<OnLoseTryGame>(this, [this] { loseUI_->Present(); });
    RegisterListener(this, {OnWinTryGame, OnLoseTryGame}, [this] { tag_->Hide(); });
    RegisterListener<OnTryGame>(this, [this] { tag_->Show(); });
}

// OnPlayManager must exist by now, since the tag is built inside its panel for the trial mode.
void BuildTrial(Object& root) { root.Add<TryGameController>(OnPlayManager::Ins->ModePanel(GameMode::Trial)); }

}  // namespace ember

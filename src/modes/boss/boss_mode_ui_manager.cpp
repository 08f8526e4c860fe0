#include "modes/boss/boss_mode_ui_manager.h"

#include "core/events/event_bus.h"
#include "core/screen/widgets.h"
#include "core/services/audio_manager.h"
#include "core/services/manager_ads.h"
#include "modes/boss/boss_mode_controller.h"
#include "modes/rewards/result_panel.h"

namespace ember {
namespace {

constexpr float kWinPanelDelay = 1;

/// Shows the beaten slot's rewards, which closing it grants.
class BossModeWinUI final : public ResultPanel {
public:
    explicit BossModeWinUI(const Place& place) : ResultPanel(place, Outcome::Win) {
        AddImage(crest_, "trophy", Place::Center({0, 16}, {190, 190}), "modes/boss#trophy");
        AddHomeButton(AddButtonRow("buttons"), "mainMenuBtn", ButtonStyle::Gold);
    }

    void OnEnable() override {
        ResultPanel::OnEnable();
        ManagerAds::Ins->ShowBanner();
        ShowReward(BossModeController::ins->rewards);
    }
};

class BossModeLoseUI final : public ResultPanel {
public:
    explicit BossModeLoseUI(const Place& place) : ResultPanel(place, Outcome::Loss) {
        AddAdvice();
        Widget& row = AddButtonRow("buttons");
        AddHomeButton(row, "homeBtn");
        AddRetryButton(row, "fightAgainBtn", ButtonStyle::Gold);
    }

private:
    void FightAgain() override { BossModeController::ins->FightAgain(); }
};

}  // namespace

BossModeUIManager::BossModeUIManager() {
    MakeCanvas(object, CanvasLayer::Results);
    winUI_ = AddWidget<BossModeWinUI>(object, "winUI");
    loseUI_ = AddWidget<BossModeLoseUI>(object, "loseUI");
}

void BossModeUIManager::OnCreate() {
    RegisterListener<EventID::OnWinBossMode>(this, [this] {
        AudioManager::instance->StopMusic();
        Fight::ins->Timers().DelayedCall(kWinPanelDelay, [panel = winUI_] { panel->Present(); });
    });
    RegisterListener<EventID::OnLoseBossMode>(this, [this] { loseUI_->Present(); });
}

}  // namespace ember

#include "menu/shell/home_page.h"

#include <fmt/core.h>

#include "core/save/game_manager.h"
#include "menu/shell/hero_looks.h"
#include "menu/shell/ui_controller.h"
#include "modes/defense/defense_data.h"

namespace ember {
namespace {

constexpr float kShadeSeconds = 0.2f;

void ShowCard(const HomePage::Card& card, int gate, const std::string& progress) {
    const bool locked = GameManager::ins->maxCampaignLevelPass < gate;
    card.lock->SetActive(locked);
    card.progress->SetText(locked ? fmt::format("Pass level {}", gate) : progress);
}

}  // namespace

void HomePage::OnEnable() {
    land->SetActive(true);
    pageShade->FadeTo(0, kShadeSeconds);
}

// A page opens at once, so its backdrop does too: while it faded in, the land and the shade were both drawn behind
// the page, which was more than a busy frame may cost.
void HomePage::OnDisable() {
    pageShade->FadeTo(1, 0).Complete();
    land->SetActive(false);
}

void HomePage::LateUpdate() {
    const SaveState& save = *GameManager::ins;
    const Look look{save.HeroIn(HeroEquipState::MainHero)->type, save.colorCharacter};
    if (std::exchange(shown_, look) != look) {
        ShowHeroFigure(*hero, look.hero);
        ShowHeroFigure(*traveller, look.hero);
    }

    const int next = LevelToPlay(save.maxCampaignLevelPass);
    ShowCard(campaign, 0, fmt::format("Stage {} - Level {}", next / kLevelsPerStage + 1, next % kLevelsPerStage + 1));
    ShowCard(boss, UIController::kBossModeGate,
             fmt::format("Lv. {}", std::max(save.leftBoss.bossLevel, save.rightBoss.bossLevel)));
    ShowCard(defense, UIController::kDefenseModeGate,
             fmt::format("Stage {}", std::min(save.maxDefenseModePass + 1, kDefenseStages)));
}

}  // namespace ember

/*
 * Runs the campaign map: it picks a tab and a stage and repaints the widgets for them. Opening the
 * page or changing the tab goes through `ShowMap`, which stores the mode in `CampaignController`
 * and jumps to the farthest open stage; the arrows go straight to `ShowLevel`. Both end in
 * `SetUpRewardText`, which a claim in the popup also calls, so the chest is refreshed without the
 * levels entering again.
 */
#include "modes/campaign/campaign_map_selected_ui.h"

#include <fmt/core.h>

#include "battle/field/land.h"
#include "core/save/game_manager.h"
#include "core/screen/toast.h"
#include "modes/campaign/campaign_controller.h"
#include "modes/campaign/campaign_level_item.h"
#include "modes/campaign/popup_reward_controller.h"

namespace ember {
namespace {

constexpr int kLastStage = kStageCount - 1;
constexpr float kDimArrow = 0.6f;
constexpr float kEntranceStagger = 0.025f;
constexpr float kChestShakeDegrees = 7, kChestShakePace = 22, kChestRestPace = 3;

HardMode Tab() { return CampaignController::ins->hardMode; }
int LevelsPassed() { return GameManager::ins->LevelsPassed(Tab()); }

/// The stage that holds the next level to play, or the last once all are passed.
int FarthestStage() { return LevelToPlay(LevelsPassed()) / kLevelsPerStage; }

}  // namespace

void CampaignMapSelectedUI::OnCreate() {
    nextBtn->onClick.Add(this, &CampaignMapSelectedUI::NextStage);
    prevBtn->onClick.Add(this, &CampaignMapSelectedUI::PrevStage);
    normalBtn->onClick.Add(this, [this] { ChooseTab(HardMode::Normal); });
    eliteBtn->onClick.Add(this, [this] { ChooseTab(HardMode::Elite); });
    rewardbtn->onClick.Add(this, &CampaignMapSelectedUI::ShowRewardPopup);
    rewardPopup->onClaimed.Add(this, &CampaignMapSelectedUI::SetUpRewardText);
}

void CampaignMapSelectedUI::OnEnable() { ShowMap(HardMode::Normal); }

void CampaignMapSelectedUI::OnDisable() {
    rewardPopup->object.Hide();
    toast->Hide();
}

void CampaignMapSelectedUI::Update() {
    // A chest that can be opened rattles in bursts.
    const double time = RealTime();
    // A fast sine times the positive half of a slow one: the chest shakes for about a second (pi /
    // 3), then rests as long. At 0.5 s the product is close to -1, a tilt of nearly -7 degrees; at
    // 1.5 s the slow sine is negative and the chest stands still.
    const double rattle = std::sin(time * kChestShakePace) * std::max(std::sin(time * kChestRestPace), 0.0);
    // Writing 0 on the other frames sets the chest straight again after a claim or a change of
    // stage.
    rewardbtn->icon->object.SetLocalRotation(isCanReward_ ? kChestShakeDegrees * static_cast<float>(rattle) : 0);
}

void CampaignMapSelectedUI::ChooseTab(HardMode mode) {
    // Pressing the open tab keeps the stage being viewed, where `ShowMap` would jump to the
    // farthest one.
    if (mode != Tab()) ShowMap(mode);
}

void CampaignMapSelectedUI::ShowMap(HardMode mode) {
    // Has to come first: `Tab()` reads the mode back from here, and the farthest stage depends on
    // it.
    CampaignController::ins->hardMode = mode;
    normalBtn->SetSelected(mode == HardMode::Normal);
    eliteBtn->SetSelected(mode == HardMode::Elite);
    eliteHaze->SetActive(mode == HardMode::Elite);
    ShowLevel(FarthestStage());
}

void CampaignMapSelectedUI::PrevStage() {
    if (curStage_ > 0) ShowLevel(curStage_ - 1);
}

void CampaignMapSelectedUI::NextStage() {
    if (curStage_ < FarthestStage()) return ShowLevel(curStage_ + 1);
    toast->Announce(curStage_ == kLastStage ? "This is the last stage!" : "Clear this stage to open the next!");
}

void CampaignMapSelectedUI::ShowLevel(int stage) {
    curStage_ = stage;
    const Land& region = LandOfStage(stage);
    land->SetPicture(region.mapPicture);
    landText->SetText(region.title);
    stageText->SetText(fmt::format("STAGE {}", stage + 1));
    prevBtn->opacity = stage > 0 ? 1 : kDimArrow;
    // Dimmed only at the campaign's last stage. Before a locked stage the arrow stays bright, and
    // pressing it explains what is missing.
    nextBtn->opacity = stage < kLastStage ? 1 : kDimArrow;

    // Levels count from 0 across all stages: stage 2, shown as STAGE 3, starts at level 20.
    const int first = stage * kLevelsPerStage;
    for (int i = 0; i < kLevelsPerStage; ++i) {
        items[i]->SetUp(first + i);
        items[i]->Enter(i * kEntranceStagger);
    }
    for (const Step& step : road) {
        // A stone lights once the level it leads to is open. With `first` 20 and `leadsTo` 3 that
        // takes 23 levels passed, numbers 0 to 22.
        step.stone->SetPicture(first + step.leadsTo <= LevelsPassed() ? "modes/map#step_lit" : "modes/map#step");
    }
    SetUpRewardText();
}

// The badge is settled before the early return, since a stage without a chest may still have a
// full one behind it.
void CampaignMapSelectedUI::SetUpRewardText() {
    bool isEarlierFull = false;
    for (int stage = 0; stage < curStage_ && !isEarlierFull; ++stage) {
        const std::optional<StarChest> earlier = NextChest(*GameManager::ins, Tab(), stage);
        isEarlierFull = earlier && earlier->CanClaim();
    }
    earlierChestBadge->SetActive(isEarlierFull);

    const std::optional<StarChest> chest = NextChest(*GameManager::ins, Tab(), curStage_);
    isCanReward_ = chest && chest->CanClaim();
    rewardbtn->SetActive(chest.has_value());
    if (!chest) return;
    rewardbtn->icon->SetPicture(chest->isTaken ? "items/loot#chest_open" : "items/loot#chest_closed");
    chestGlow->SetActive(isCanReward_);
    starRewardText->SetText(fmt::format("{} / {}", chest->curStar, chest->maxStar));
    // Stars can exceed the mark: 14 of 10 would read "14 / 10" over a full bar.
    starBar->fillAmount = std::min(static_cast<float>(chest->curStar) / chest->maxStar, 1.f);
}

void CampaignMapSelectedUI::ShowRewardPopup() {
    if (const auto chest = NextChest(*GameManager::ins, Tab(), curStage_)) rewardPopup->ShowReward(*chest);
}

}  // namespace ember

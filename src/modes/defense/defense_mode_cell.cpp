/*
 * Builds a stage's card once, turret and marks included, and afterwards only switches the cover,
 * the tick and the frame's colour as progress and selection change.
 */
#include "modes/defense/defense_mode_cell.h"

#include <fmt/core.h>

#include "core/screen/widgets.h"
#include "engine/anim/skeleton.h"
#include "modes/defense/defense_data.h"
#include "modes/defense/turret.h"

namespace ember {

static constexpr float kFigureScale = 0.6f;

DefenseModeCell::DefenseModeCell(const Place& place, int stage) : ButtonVfx(place), stage_(stage) {
    const std::string skin = MainTurretSkin(stage);
    AddImage(object, "sky", Place::Fill(), "modes/defense/screens#card_" + skin);

    Skeleton& nexusAnim = AddFigure(object, "nexusAnim", Place::Bottom({0, 68}, {0, 0}), kFigureScale);
    nexusAnim.SetRig(kMainTurretRig);
    nexusAnim.SetSkin(skin);
    // The two loops go on separate tracks, so that the idle does not take the place of the decor.
    nexusAnim.SetAnimation(0, "decor", true);
    nexusAnim.SetAnimation(1, "idle", true);

    block_ = AddImage(object, "block", Place::Fill(), "modes/defense/screens#card_cover");
    AddImage(block_, "lock", Place::Center({0, 16}, {84, 84}), "ui/icons#lock");
    AddText(object, "message", Place::BottomBand(44, 10, 20), fmt::format("STAGE {}", stage + 1), theme::kHeading);
    tick_ = AddImage(object, "tick", Place::TopRight({-14, -14}, {44, 44}), "ui/frames#circle", theme::kInk);
    AddImage(tick_, "icon", Place::Fill(8), "ui/icons#check", theme::kGreen);
    frame_ = AddImage(object, "frame", Place::Fill(), "modes/defense/screens#card_frame");
}

void DefenseModeCell::UpdateContent(int stagesPassed, bool isSelected) {
    // A stage equal to `stagesPassed` is the next to win, so it gets neither mark. With 3 passed,
    // cells 0 to 2 are ticked, 3 is open and 4 to 9 are covered.
    block_->SetActive(stage_ > stagesPassed);
    tick_->SetActive(stage_ < stagesPassed);
    frame_->color = isSelected ? theme::kGold : theme::kEdge;
}

}  // namespace ember

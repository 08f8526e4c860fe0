/*
 * Draws a medallion from images made once in the constructor. SetUp changes their pictures, tint
 * and marks to suit the state, and SetChosen controls only the frame's spin, so a caller that
 * changes both must call both.
 */
#include "menu/spells/spell_item_ui.h"

#include "core/helpers/rotate_object.h"
#include "core/tables/data_config.h"

namespace ember {

constexpr float kSpinDegreesPerSecond = -70;
constexpr Color kLockedTint = Color::Hex(0xa9a3c4);

SpellItemUI::SpellItemUI(const Place& place) : Widget(place) {
    const float size = Size().x;
    frameIconIm_ = AddImage(object, "frameIconIm", Place::Fill());
    rotate_ = frameIconIm_->object.Add<RotateObject>(kSpinDegreesPerSecond);
    // Off from the start, so a medallion that never gets a SetChosen call stands still.
    rotate_->SetEnabled(false);
    // The inset grows with the medallion: about 28 at a width of 164.
    spellIconIm_ = AddImage(object, "spellIconIm", Place::Fill(size * 0.17f));

    const auto addMark = [&](std::string name, std::string_view icon, Color tint) -> Image& {
        Image& disc =
            AddImage(object, std::move(name), Place::BottomRight({-4, 4}, {44, 44}), "ui/frames#circle", theme::kInk);
        AddImage(disc, "icon", Place::Fill(9), icon, tint);
        return disc;
    };
    checkGO_ = addMark("checkGO", "ui/icons#check", theme::kGreen);
    lockIm_ = addMark("lockIm", "ui/icons#lock", kWhite);
}

void SpellItemUI::SetUp(SpellType type, SpellEquipState state) {
    const bool isLocked = state == SpellEquipState::Lock;
    spellIconIm_->SetPicture(DataConfig::Ins->spellData.Of(type).icon);
    spellIconIm_->color = isLocked ? kLockedTint : kWhite;
    frameIconIm_->SetPicture(isLocked ? "ui/workshop#spell_locked" : "ui/workshop#spell_owned");
    checkGO_->SetActive(state == SpellEquipState::Equip);
    lockIm_->SetActive(isLocked);
}

void SpellItemUI::SetChosen(bool chosen) {
    rotate_->SetEnabled(chosen);
    // Stopping the spin leaves the frame at whatever angle it had reached, so it is turned upright
    // here.
    if (!chosen) frameIconIm_->object.SetLocalRotation(0);
}

}  // namespace ember

/*
 * Draws one piece of gear as a cell: frame, picture, level, stars and the marks for worn and
 * selected. SetUp fills the cell from a piece and the catalogue, and the marks are then set by
 * separate calls. CountTap keeps the time of the last unpaired tap to recognise double taps.
 */
#include "menu/gear/inventory_item_ui.h"

#include "core/tables/data_config.h"
#include "menu/common/cell_list.h"

namespace ember {

constexpr double kWaitInClickCount = 0.5;  // The longest pause within a double tap.

InventoryItemUI::InventoryItemUI(const Place& place) : Tile(place) {
    icon->SetPlace(Place::Fill(9));
    label->SetPlace(Place::TopBand(26, 4, 9));
    AddImage(object, "star1", Place::BottomLeft({6, 6}, {21, 21}), "ui/icons#star");
    star2_ = AddImage(object, "star2", Place::BottomLeft({24, 6}, {21, 21}), "ui/icons#star");

    wornMark_ = AddImage(object, "wornMark", Place::TopLeft({-2, 2}, {32, 32}), "ui/frames#circle", theme::kTeal);
    AddImage(wornMark_, "helm", Place::Fill(3), "ui/icons#helm");
    wornMark_->Hide();

    checkSelected_ = AddImage(object, "checkSelected", Place::Fill(3), theme::kSolidFrame, theme::kInk.WithAlpha(0.5f));
    AddImage(checkSelected_, "tick", Place::Sized(48, 48), "ui/icons#check", theme::kGreen);
    checkSelected_->Hide();
}

void InventoryItemUI::SetUp(const PlayerItemInfor* piece) {
    SetActive(piece != nullptr);
    // For null the cell is hidden but pInfor keeps the last piece.
    if (!piece) return;

    pInfor = *piece;
    // A tap on the previous piece must not pair up with one on the new piece.
    firstTapAt_.reset();
    const InvenItemData& catalogue = DataConfig::Ins->itemData;
    const InvenItem& entry = catalogue.Of(pInfor);
    SetPicture(catalogue.FrameOf(entry));
    icon->SetPicture(entry.icon);
    label->SetText(pInfor.levelUpCount == 0 ? "" : "+" + std::to_string(pInfor.levelUpCount));
    star2_->SetActive(InvenItemData::MarksOf(entry) > 1);
    // Callers must therefore call ShowWorn after SetUp. The selection marks are not touched here.
    wornMark_->Hide();
}

void InventoryItemUI::SetSelected(bool selected, bool ticked) {
    selection->SetActive(selected);
    checkSelected_->SetActive(selected && ticked);
}

bool InventoryItemUI::CountTap() {
    const bool isSecond = firstTapAt_ && RealTime() - *firstTapAt_ <= kWaitInClickCount;
    // A finished pair is forgotten, so a third quick tap starts a new one: taps at 0, 0.4 and 0.8
    // s give false, true, false. A tap that comes too late counts as a first tap again.
    firstTapAt_ = isSecond ? std::nullopt : std::optional<double>(RealTime());
    return isSecond;
}

InventoryItemUI& AddGearSocket(Host parent, std::string name, Vec2 offset, std::string_view icon) {
    // The name is still needed for the socket here, so it is moved only into the cell below.
    Image& socket = AddImage(parent, name + "Socket", Place::Center(offset, {kCellSize, kCellSize}), theme::kWellFrame);
    AddImage(socket, "ghost", Place::Fill(25), icon, theme::kEdge);
    auto& cell = AddWidget<InventoryItemUI>(socket, std::move(name));
    cell.Hide();
    return cell;
}

}  // namespace ember

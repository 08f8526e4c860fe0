#pragma once

#include "core/save/save_records.h"
#include "core/screen/buttons.h"

namespace ember {

/// The cell of one piece of gear: in a list, on a workshop panel or in a hero's slot. Whoever shows it says what a
/// tap on it does.
class InventoryItemUI : public Tile {
public:
    PlayerItemInfor pInfor;

    explicit InventoryItemUI(const Place& place);

    /// Shows the cell with that piece, or hides it for null. Its marks stay as they are.
    void SetUp(const PlayerItemInfor* piece);
    /// The glowing frame, and with `ticked` a tick as well.
    void SetSelected(bool selected, bool ticked = false);
    /// Points out a worn piece among others.
    void ShowWorn(bool worn) { wornMark_->SetActive(worn); }

    /// Counts a tap, and tells whether it is the second of a pair.
    bool CountTap();

private:
    Ref<Image> star2_, checkSelected_, wornMark_;
    std::optional<double> firstTapAt_;
};

/// An empty socket, marked with `icon`, and the hidden cell that covers it. Returns the cell.
InventoryItemUI& AddGearSocket(Host parent, std::string name, Vec2 offset, std::string_view icon);

}  // namespace ember

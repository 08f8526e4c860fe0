#pragma once

#include <functional>

#include "core/pools/pool_key_types.h"
#include "core/screen/widgets.h"

namespace ember {

/// The side of an item's cell.
inline constexpr float kCellSize = 92;

/// A scrolling grid of pooled item cells, which says a few words while it is empty.
class CellList : public ScrollView {
public:
    /// Dresses the cell for the entry at `index`.
    using Dresser = std::function<void(Object& cell, int index)>;

    /// The pause after the first cell of `Deal`, in seconds. Each later one is shorter.
    float waitItemTime = 0.05f;

    explicit CellList(const Place& place);

    /// What stands in for the cells while there are none: a hint, under a picture if one is named.
    void SetEmptyHint(std::string_view hint, std::string_view picture = {});

    /// Replaces the list from its top, one cell popping in after another.
    void Deal(UiItemType key, int count, Dresser dress);
    /// Replaces the list at once, and stays scrolled where it is.
    void Rebuild(UiItemType key, int count, const Dresser& dress);
    /// Adds a cell that pops in over `seconds`.
    Object& Append(UiItemType key, float seconds);
    /// Also stops a deal, whose remaining cells would otherwise join the next list.
    void Clear();

    template <class Cell>
    std::vector<Cell*> Cells() const {
        std::vector<Cell*> cells;
        for (const Object* child : content.object.Children()) {
            if (Cell* cell = child->ActiveSelf() ? child->Find<Cell>() : nullptr) cells.push_back(cell);
        }
        return cells;
    }

private:
    Routine SpawnAnimation(UiItemType key, int count, Dresser dress);

    Ref<Widget> empty_;
    Ref<Image> emptyPicture_;
    Ref<Text> emptyTxt_;
    RoutineHandle animRoutine_;
};

/// Grows a widget from a smaller size to `scale`.
void PopIn(Widget& widget, float seconds, float scale = 1);

}  // namespace ember

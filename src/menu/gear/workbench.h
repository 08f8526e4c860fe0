#pragma once

#include "core/screen/widgets.h"
#include "menu/gear/gear_rules.h"

namespace ember {

/// A workshop panel of the gear screen. It says which pieces the list beside it offers, and takes those tapped there.
class Workbench : public Component {
public:
    /// What `Offered` says has changed.
    Signal<> onListChanged;
    /// What `Holds` says, or the level of a piece, has changed.
    Signal<> onPicksChanged;

    /// Puts back whatever lies on the panel.
    virtual void Clear() = 0;
    virtual Pieces Offered() const = 0;
    /// Takes the piece onto the panel, or puts it back if it is there.
    virtual void Toggle(const PlayerItemInfor& piece) = 0;
    virtual bool Holds(int p_index) const = 0;
};

/// The size of the area that `AddWorkbenchPanel` leaves for a panel's parts.
inline constexpr Vec2 kWorkbenchSize{440, 530};

/// A hidden slab lit from below in `light`, with a heading and a line of advice. Returns the area for its parts, whose
/// parent is the slab.
Widget& AddWorkbenchPanel(Host parent, std::string name, std::string_view heading, std::string_view advice,
                          Color light);

/// Where a panel has its one action.
inline Place WorkbenchButton() { return Place::Bottom({0, 14}, {240, 72}); }

}  // namespace ember

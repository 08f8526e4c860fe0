#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "preview/options.h"

namespace ember {

/// One picture of a contact sheet. `draw` paints in design pixels about an origin on the ground line; it is also run
/// once to measure what it paints.
struct Cell {
    std::string label;
    std::function<void(Painter&)> draw;
    std::string note;  ///< Stands out after the label: the events of this frame.
};

/// Cells side by side on a ground line, wrapped when they run out of room.
struct Strip {
    std::string title;
    std::vector<Cell> cells;
};

using Sheet = std::vector<Strip>;

void SaveSheet(const Sheet& sheet, const PreviewOptions& options);

}  // namespace ember

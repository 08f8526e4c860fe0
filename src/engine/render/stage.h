#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ember {

class Drawable;
class Painter;

/// Paints the current world: what its camera sees, then its overlays. It changes nothing in the game.
void DrawWorld(Painter& painter);

/// Is told, after each drawable has drawn, how much of the target it covered (`Painter::PixelsCovered`).
using CoverageReport = std::function<void(const Drawable& drawable, float pixels)>;

/// The same, telling `report` what each drawable cost: to find where a frame's area goes.
void DrawWorldReporting(Painter& painter, const CoverageReport& report);

/// Has the next frame drop all pictures and read every atlas whose name starts with one of `prefixes`, so that none is
/// read in the middle of a fight.
void PreloadAtlases(std::vector<std::string> prefixes);

}  // namespace ember

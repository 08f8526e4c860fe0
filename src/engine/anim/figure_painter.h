#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace ember {

class Figure;
class Painter;
struct Rig;

/// How one drawing of a figure differs from its rig.
struct FigureStyle {
    Color tint = kWhite;
    Color flash = kClear;  ///< Its alpha is its strength.
    float ground = 0;      ///< The height of the ground in the figure's space; below 0 when it is in the air.
    bool shadow = true;
    /// The rims, and the light added to flash the pictures with colours of their own: each costs their area again.
    bool detailed = true;
};

/// Shadow, ribbons, then slots with their rims. `placement` maps the figure's space to the painter's.
void DrawFigure(Painter& painter, const Figure& figure, const Affine& placement, const FigureStyle& style = {});

/// The figure's pictures alone, as light of one colour, on bones it had earlier.
void DrawGhost(Painter& painter, const Figure& figure, std::span<const Affine> bones, const Affine& placement,
               Color color);

}  // namespace ember

#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace ember {

class Figure;
class Painter;

/// The crescents of light behind a figure's blades. A cut lasts three frames, far too few to record a curve from, so
/// nothing is recorded: the animation is posed again at many moments of the recent past.
void DrawRibbons(Painter& painter, const Figure& figure, const Affine& placement, Color tint);

}  // namespace ember

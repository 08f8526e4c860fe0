#pragma once

#include "battle/fighter/game_mode.h"

namespace ember {

class Object;

/// The size of the field in one mode, in units. Widths are measured from the centre.
struct FieldMeasures {
    float cameraSize;  ///< Half the view's height.
    float landScale;
    float wallX;        ///< The inner faces of the side walls, which stop heroes.
    float playableX;    ///< Where moves, dashes and knock-backs end.
    float cameraRange;  ///< The camera's X stays within one unit more than this, unless a narrow picture needs more.
    bool gates;         ///< The defense gates show.
};

FieldMeasures MeasuresOf(GameMode mode);

/// The template of the place where fights happen: the camera, `Resolution`, the floor, the side walls and the land.
/// Start-up must then call `OnStart` on the `BackGroundController` among its children.
void BuildField(Object& field);

}  // namespace ember

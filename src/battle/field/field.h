#pragma once

#include "battle/fighter/game_mode.h"

namespace ember {

class Object;

/// The size of the field in one mode, in units. Widths are measured from the centre.
struct FieldMeasures {
    float cameraSize;
    float landScale;
    float wallX;
    float playableX;
    float cameraRange;
    bool gates;
};

FieldMeasures MeasuresOf(GameMode mode);

/// The template of the place where fights happen: the camera, `Resolution`, the floor, the side walls and the land.
/// Start-up must then call `OnStart` on the `BackGroundController` among its children.
void BuildField(Object& field);

}  // namespace ember

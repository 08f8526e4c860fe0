#pragma once

#include "engine/ui/widget.h"

namespace ember {

/// Makes `object` the root of a screenful of widgets. A higher `order` is drawn later and touched first; within one
/// canvas, so are children and later siblings. Canvases are not nested.
Widget& MakeCanvas(Object& object, int order);

}  // namespace ember

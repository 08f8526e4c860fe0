#pragma once

#include "engine/ui/canvas.h"

namespace ember {

/// The game's canvases, from back to front.
enum class CanvasLayer { Hud, Menu, Results, Loading, Toast };

inline Widget& MakeCanvas(Object& object, CanvasLayer layer) { return MakeCanvas(object, static_cast<int>(layer)); }

}  // namespace ember

#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ember {

/// Shows the picture `icon` over a fighter whom a boss has blessed or cursed. The pooled `B10_BuffOther` that carries
/// it has a `SpriteRenderer` and hides itself.
void ShowBuffMarker(Object& fighter, Vec2 position, std::string_view icon);

}  // namespace ember

#pragma once

#include "engine/platform/key.h"
#include "engine/ui/image.h"

namespace ember {

/// A picture of a keyboard's key, as wide as its name needs, `offset` from the centre of its parent.
Image& AddKeyCap(Host parent, Key key, Vec2 offset = {0, 0});

}  // namespace ember

#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text.h"

namespace ember {

/// One line of text in the world, such as a damage number, centred on its object. It never reads backwards, whichever
/// way its owner faces. `color` tints the style's own.
class WorldText : public Drawable {
public:
    std::string text;
    TextStyle style{.size = 30, .align = TextAlign::Center, .outline = 3};

    void Draw(Painter& painter) const override;
};

}  // namespace ember

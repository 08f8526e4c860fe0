#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace ember {

class Object;
class Widget;

// What the player can see and touch. None of this needs a window. Lists run from back to front; points are in design
// pixels from the centre of the screen, y up.

/// The widgets that are shown and neither faded out, masked away nor off the screen. Covered ones count.
std::vector<Widget*> VisibleWidgets();

/// Without their markup.
std::vector<std::string> VisibleTexts();

/// The names of the buttons' objects.
std::vector<std::string> VisibleButtons();

/// The visible widgets whose objects have that name.
std::vector<Widget*> FindVisible(std::string_view name);

/// The middle of the part of a widget that its masks and the screen leave in view.
Vec2 ScreenCenter(const Widget& widget);

/// The widget that takes a touch at that point, or null.
Widget* WidgetAt(Vec2 point);

/// Whether a touch at `ScreenCenter` lands on this widget, on something in it, or on something that holds it.
bool TouchReaches(const Widget& widget);

}  // namespace ember

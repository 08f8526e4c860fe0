/*
 * Makes an object a canvas root: an overlay carries its drawing order, and a centred widget spans
 * the screen.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/overlay.h"
#include "engine/ui/ui_input.h"

namespace ember {

Widget& MakeCanvas(Object& object, int order) {
    World::Current().Use<UiInput>();
    object.Add<Overlay>().sortingOrder = order;
    return object.Add<Widget>(Place::Center({0, 0}, ScreenSize()));
}

}  // namespace ember

/*
 * Adds effects to menu pages as widgets, either played on request or left running.
 */
#include "menu/common/flourish.h"

#include "engine/render/effect.h"

namespace ember {

Flourish::Flourish(const Place& place, std::string_view effect, float scale) : Widget(place) {
    object.Add<Effect>(effect).hideWhenDone = true;
    object.SetLocalScale(scale);
    Hide();
}

void Flourish::Play() {
    // An effect that is still playing is already shown, so it must be hidden first for Show to
    // start it again.
    Hide();
    Show();
}

Widget& AddAmbience(Host parent, Vec2 offset, std::string_view effect, float scale) {
    Widget& ambience = AddWidget(parent, "ambience", Place::Center(offset, {0, 0}));
    ambience.object.Add<Effect>(effect);
    ambience.object.SetLocalScale(scale);
    return ambience;
}

}  // namespace ember

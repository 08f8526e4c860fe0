/*
 * Adds a widget that carries a skeleton, animated in unscaled time so that slowed game time leaves
 * it alone.
 */
#include "core/screen/widgets.h"
#include "engine/anim/skeleton.h"

namespace ember {

Skeleton& AddFigure(Host parent, std::string name, const Place& place, float scale) {
    auto& figure = AddWidget(parent, std::move(name), place).object.Add<Skeleton>();
    figure.scale = scale;
    figure.unscaledTime = true;
    return figure;
}

}  // namespace ember

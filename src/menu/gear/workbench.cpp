/*
 * Builds the frame that workshop panels share: a hidden slab, a tinted glow inside it, and a
 * centred area already holding the heading and the advice.
 */
#include "menu/gear/workbench.h"

namespace ember {

Widget& AddWorkbenchPanel(Host parent, std::string name, std::string_view heading, std::string_view advice,
                          Color light) {
    Image& slab = AddPanel(parent, std::move(name), Place::Fill());
    slab.Hide();
    Widget& inside = AddWidget(slab, "inside", Place::Fill(2));
    // Clips the glow, whose 640 by 680 would otherwise spill over the slab's rim.
    inside.masks = true;
    AddWash(inside, "light", Place::Center({0, -40}, {640, 680}), "ui/frames#glow", light.WithAlpha(0.5f));

    Widget& parts = AddWidget(slab, "parts", Place::Center({0, 0}, kWorkbenchSize));
    AddText(parts, "heading", Place::TopBand(44, 10), heading, theme::kHeading);
    AddText(parts, "advice", Place::TopBand(26, 52, 12), advice, theme::kCaption.Tint(theme::kMuted));
    return parts;
}

}  // namespace ember

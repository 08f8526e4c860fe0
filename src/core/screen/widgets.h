#pragma once

// Everything a screen's builder needs; docs/interface.md is the guide.

#include "core/screen/buttons.h"
#include "core/screen/canvas_layer.h"
#include "core/screen/popup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace ember {

class Skeleton;

Text& AddText(Host parent, std::string name, const Place& place, std::string_view text,
              const LabelStyle& style = theme::kLabel);

Image& AddImage(Host parent, std::string name, const Place& place, std::string_view picture = {}, Color tint = kWhite);

/// A slab that takes the touches that land on it.
Image& AddPanel(Host parent, std::string name, const Place& place, std::string_view frame = theme::kPanelFrame);

/// A thin frame around `place`: `theme::kOutlineFrame`, of which only the borders are drawn.
Image& AddOutline(Host parent, std::string name, const Place& place, Color tint = kWhite);

/// A picture drawn out of shape to cover its rectangle: a glow, a shade, a rule.
Image& AddWash(Host parent, std::string name, const Place& place, std::string_view picture, Color tint);

/// A ribbon with a heading on it. Returns the heading, whose parent is the ribbon.
Text& AddBanner(Host parent, std::string name, const Place& place, std::string_view text);

/// A slanted bar. Returns its full filling, whose parent is the track.
Image& AddBar(Host parent, std::string name, const Place& place, Color tint);

Slider& AddSlider(Host parent, std::string name, const Place& place);

Layout& AddLayout(Host parent, std::string name, const Place& place, const Flow& flow);

ScrollView& AddScrollView(Host parent, std::string name, const Place& place, const Flow& flow);

/// A live figure without a rig yet, its feet at the centre of `place`. At scale 1 a hero is 155 pixels tall.
Skeleton& AddFigure(Host parent, std::string name, const Place& place, float scale);

/// An ember disc on its parent's top right corner, hidden at first.
class Badge : public Image {
public:
    Ref<Text> label;

    explicit Badge(const Place& place);

    /// Shows the count, "99+" above that, and hides at zero or less.
    void SetCount(int count);
};

/// Says "!" when merely shown.
Badge& AddBadge(Host parent, std::string name);

/// Empty stars in a row, each with a gold one that can be shown over it.
class StarRow : public Widget {
public:
    std::vector<Ref<Image>> stars;

    StarRow(const Place& place, int count);

    void SetLit(int count);
};

}  // namespace ember

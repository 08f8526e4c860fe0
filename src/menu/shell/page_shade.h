#pragma once

#include "core/screen/widgets.h"

namespace ember {

/// Stands between the home page's land and a page opened over it. Fully faded in it is opaque, and paints the land
/// as it looks when dimmed, so that the land itself can be hidden rather than drawn for nothing behind the page.
class PageShade : public Widget {
public:
    /// `groundHeight` is where the land's ground line lies, in design pixels above the bottom of the screen.
    PageShade(const Place& place, float groundHeight) : Widget(place), groundHeight_(groundHeight) {}

protected:
    void DrawSelf(Painter& painter) const override;

private:
    float groundHeight_;
};

}  // namespace ember

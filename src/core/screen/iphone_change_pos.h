#pragma once

#include "engine/ui/widget.h"

namespace ember {

/// Moves widgets in from the sides of a screen wider than 16:9 while the notch option is on.
class IphoneChangePos : public Component {
public:
    /// `widget` moves right by `share` of the whole shift; a negative share moves it left.
    void Add(Widget& widget, float share) { moved_.push_back({widget, widget.AnchoredPosition().x, share}); }

    void Start() override;
    void ChangePosition();

private:
    struct Moved {
        Ref<Widget> widget;
        float baseX;
        float share;
    };

    std::vector<Moved> moved_;
};

}  // namespace ember

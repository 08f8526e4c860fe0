#pragma once

#include "engine/ui/text.h"

namespace ember {

/// A line of notice across the screen. Each time it is shown it rises into view, waits, and hides itself. It stands
/// where it covers no words that can be read, when there is such a place.
class Toast : public Widget {
public:
    Toast(const Place& place, std::string_view text);

    /// Shows it afresh, even if it is already up.
    void Announce(std::string_view text);

    void OnEnable() override;

private:
    Ref<Widget> band_;
    Ref<Text> label_;
};

/// Hidden until shown. Its parent should cover the screen.
Toast& AddToast(Host parent, std::string name, std::string_view text = {});

}  // namespace ember

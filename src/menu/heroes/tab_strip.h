#pragma once

#include "core/screen/widgets.h"

namespace ember {

/// A row of icon tabs, all of one width and never moving, so that a click lands on the tab the eye aimed at. The
/// chosen one fills with a highlight, and its name comes up under its icon.
class TabStrip : public Widget {
public:
    explicit TabStrip(const Place& place);

    ButtonVfx& AddIconTab(std::string name, std::string_view icon, std::string label);
    void Select(int chosen);

private:
    struct Tab {
        Ref<ButtonVfx> button;
        std::string label;
    };

    std::vector<Tab> tabs_;
    Ref<Image> slider_;
    Ref<Text> sliderTxt_;
    Tween opening_;
    int chosen_ = -1;
};

}  // namespace ember

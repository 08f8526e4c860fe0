#pragma once

#include "core/screen/widgets.h"

namespace ember {

/// A row of icon tabs. The chosen one opens into a wide highlight that bears its name, and pushes the later ones on.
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

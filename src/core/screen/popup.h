#pragma once

#include "core/screen/buttons.h"

namespace ember {

/// Dims and blocks all that lies behind it, and eases its window in each time it is shown. Its parent should cover
/// the screen.
class Popup : public Widget {
public:
    Ref<Button> outsideBtn;  ///< The dimmed screen. A tap on it does nothing unless bound.
    Ref<Image> window;
    Ref<Widget> content;  ///< The window's free area.
    Ref<Text> title;      ///< Empty if it was given none.
    /// Takes Escape and calls `Close`. Hide it, or `onClick.Set` something else, as the screen needs.
    Ref<ButtonVfx> closeBtn;

    /// Bare: no frame, title or close button, and `content` is the whole window.
    Popup(const Place& place, Vec2 windowSize);

    /// Fades out, deaf to touches, then hides and calls `then`. Does nothing while it is already closing.
    void Close(float seconds = 0.15f, Action then = {});

    void OnEnable() override;

private:
    Tween opening_;
};

/// A framed popup with a title and a close button, hidden until shown. `size` may be up to 1200 by 640.
Popup& AddPopup(Host parent, std::string name, Vec2 size, std::string_view title);

}  // namespace ember

#pragma once

#include "engine/platform/key.h"
#include "engine/ui/image.h"
#include "engine/ui/signal.h"

namespace ember {

/// An image that sinks, with all it holds, while a finger or one of its keys is on it, and pales while it is not
/// `interactable`. Without a picture it is an invisible area to tap.
class Button : public Image {
public:
    /// The finger lifted where it came down, without scrolling. A key clicks as it goes down.
    Signal<> onClick;
    /// Once for each finger or key; see `Widget::PointerDown` and its neighbours.
    Signal<> onDown, onUp, onEnter, onExit;

    /// A key presses the topmost button that lists it and is neither hidden nor covered.
    std::vector<Key> keys;
    /// Its keys press it only from this moment on the real clock: a panel that opens under a key being struck for
    /// something else is not answered by it.
    double keysFrom = 0;
    bool round = false;  ///< Takes touches in the circle inside its rectangle only.
    bool sinks = true;

    explicit Button(const Place& place = Place::Fill(), std::string_view picture = {});

    bool IsHeld() const { return holds_ > 0; }

    bool Contains(Vec2 screenPoint) const override;
    void PointerDown(Vec2 point) override;
    void PointerUp() override;
    void Click() override { onClick(); }
    void PointerEnter() override { onEnter(); }
    void PointerExit() override { onExit(); }

protected:
    void DrawSelf(Painter& painter) const override;

private:
    int holds_ = 0;
    double releasedAt_ = -1;
};

/// Whether a button whose object has this name went down in this step, however briefly.
bool ButtonPressed(std::string_view name);

}  // namespace ember

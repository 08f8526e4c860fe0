#pragma once

#include "engine/ui/image.h"
#include "engine/ui/signal.h"

namespace ember {

/// A value from 0 at its left edge to 1 at its right, set by tapping or dragging.
class Slider : public Widget {
public:
    Signal<float> onValueChanged;
    Ref<Image> fill;   ///< Optional: filled to the value.
    Ref<Widget> knob;  ///< Optional: a centred child, moved to the value.

    explicit Slider(const Place& place);

    float Value() const { return value_; }
    /// Tells the listeners if the value changes.
    void SetValue(float value);

    void OnEnable() override;
    void PointerDown(Vec2 point) override;
    bool WantsDrag(Vec2) const override { return true; }
    void Drag(Vec2, Vec2 to) override { PointerDown(to); }

private:
    void ShowValue();

    float value_ = 0;
};

}  // namespace ember

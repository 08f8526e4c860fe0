#pragma once

#include <string_view>

#include "engine/time/routine.h"
#include "engine/ui/widget.h"

namespace ember {

struct Picture;

/// The lamps around the wheel's rim, every other one lit, the lit half changing every `blinkSeconds`. One small bulb
/// is drawn at each lamp: a picture of the whole ring for each half would fill much of a texture page with nothing.
class LampRing final : public Widget {
public:
    static constexpr int kLamps = 24;

    float blinkSeconds = 0.6f;

    /// `radius` is of the ring of lamps, and `diameter` of the wheel that the widget's rectangle holds.
    LampRing(const Place& place, std::string_view bulb, float radius, float diameter);

    /// Starts over from the first half lit, at the current pace.
    void StartBlinking();

    /// Hiding ended the blinking.
    void OnEnable() override { StartBlinking(); }

protected:
    void DrawSelf(Painter& painter) const override;

private:
    Routine Blink();

    const Picture* bulb_;
    float radius_, diameter_;
    bool secondHalfLit_ = false;
    RoutineHandle blinking_;
};

}  // namespace ember

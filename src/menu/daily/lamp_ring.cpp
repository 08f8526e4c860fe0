/*
 * Draws every second bulb of the ring, while a routine flips the flag that tells `DrawSelf` which
 * half is lit.
 */
#include "menu/daily/lamp_ring.h"

#include <numbers>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

/// The first lamp stands this far clockwise of twelve o'clock.
constexpr float kFirstLampDegrees = 7.5f;

}  // namespace

LampRing::LampRing(const Place& place, std::string_view bulb, float radius, float diameter)
    : Widget(place), bulb_(&FindPicture(bulb)), radius_(radius), diameter_(diameter) {}

void LampRing::StartBlinking() {
    blinking_.Stop();
    blinking_ = StartRoutine(Blink());
}

Routine LampRing::Blink() {
    // The pace is read at each wait, so a new `blinkSeconds` counts from the next flip unless
    // `StartBlinking` is called.
    for (secondHalfLit_ = false;; secondHalfLit_ = !secondHalfLit_) co_await Seconds{blinkSeconds};
}

void LampRing::DrawSelf(Painter& painter) const {
    if (Bounds().Empty() || !painter.Shows(ScreenBounds())) return;
    // The radius is measured on a wheel of `diameter_`: with 560, a widget 280 wide gives 0.5, and
    // a radius of 250 becomes 125.
    const float scale = std::min(Size().x, Size().y) / diameter_;
    const Affine placement = object.WorldTransform();
    constexpr float kStep = 360.f / kLamps;
    for (int lamp = secondHalfLit_ ? 1 : 0; lamp < kLamps; lamp += 2) {
        const float clockwise =
            (kFirstLampDegrees + kStep * static_cast<float>(lamp)) * std::numbers::pi_v<float> / 180;
        // Sine on x and cosine on y put zero at the top: lamp 6 stands at 7.5 + 90 = 97.5 degrees.
        const Vec2 at = Vec2{std::sin(clockwise), std::cos(clockwise)} * radius_ * scale;
        painter.DrawPicture(*bulb_, placement * Affine::From(at, 0, Vec2(scale)), {.tint = color});
    }
}

}  // namespace ember

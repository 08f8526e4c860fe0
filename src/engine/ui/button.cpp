#include "engine/ui/button.h"

#include "engine/render/painter.h"
#include "engine/ui/ui_input.h"

namespace ember {
namespace {

constexpr float kSinkPixels = 8;  // How much narrower a held button is.
constexpr float kRiseSeconds = 0.12f;
constexpr float kDisabledOpacity = 0.45f;

}  // namespace

Button::Button(const Place& place, std::string_view picture) : Image(place, picture) { blocksTouches = true; }

bool Button::Contains(Vec2 screenPoint) const {
    return round ? Length(ToLocal(screenPoint)) <= Size().x / 2 : Image::Contains(screenPoint);
}

void Button::PointerDown(Vec2) {
    ++holds_;
    World::Current().Use<UiInput>().NotePress(object.name);
    onDown();
}

void Button::PointerUp() {
    --holds_;
    releasedAt_ = RealTime();
    onUp();
}

void Button::DrawSelf(Painter& painter) const {
    if (!interactable) painter.Fade(kDisabledOpacity);

    // Only the drawing sinks: the area to touch stays whole, and the object's scale stays free for tweens.
    const float depth = IsHeld() ? 1 : 1 - Clamp01(static_cast<float>(RealTime() - releasedAt_) / kRiseSeconds);
    if (sinks && depth > 0) {
        const float scale = 1 - depth * kSinkPixels / std::max({Size().x, Size().y, kSinkPixels});
        const Vec2 drop{0, -depth * kSinkPixels / 4};
        painter.Transform(Affine::From(object.Position() * (1 - scale) + drop, 0, {scale, scale}));
    }
    Image::DrawSelf(painter);
}

bool ButtonPressed(std::string_view name) { return World::Current().Use<UiInput>().WasPressed(name); }

}  // namespace ember

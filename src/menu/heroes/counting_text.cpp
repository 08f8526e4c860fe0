/*
 * Animates a number by rewriting its text at each tween step, and keeps the number on show so that
 * a new count can start there.
 */
#include "menu/heroes/counting_text.h"

#include <fmt/core.h>

namespace ember {

constexpr float kCountSeconds = 0.6f;

CountingText::CountingText(const Place& place, const LabelStyle& style, Format format)
    : Text(place, "", style), format_(format) {
    Write(0);
}

void CountingText::CountTo(float value) {
    // An unchanged target returns early, so a redraw neither restarts the count nor colours it.
    if (std::exchange(target_, value) == value) return;
    color = value >= shown_ ? theme::kGreen : theme::kRed;
    count_.Kill();
    count_ = TweenValue(shown_, value, kCountSeconds, [this](float step) { Write(step); });
    count_.OnComplete([this] { color = theme::kPaper; });
}

void CountingText::Write(float value) {
    shown_ = value;
    SetText(format_ == Format::Whole ? std::to_string(static_cast<int>(value)) : fmt::format("{:.1f}%", value * 100));
}

}  // namespace ember

#pragma once

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace ember {

enum class VerticalAlign { Top, Middle };

/// How a `Text` looks. Variants chain from the theme's styles: `kLabel.Size(30).Tint(kGold).Left()`.
struct LabelStyle {
    TextStyle letters{.align = TextAlign::Center};
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = false;

    template <class T>
    constexpr LabelStyle With(T TextStyle::*field, T value) const {
        LabelStyle changed = *this;
        changed.letters.*field = value;
        return changed;
    }

    constexpr LabelStyle Size(float size) const { return With(&TextStyle::size, size); }
    constexpr LabelStyle Tint(Color color) const { return With(&TextStyle::color, color); }
    constexpr LabelStyle Face(Font font) const { return With(&TextStyle::font, font); }
    constexpr LabelStyle Outline(float reach) const { return With(&TextStyle::outline, reach); }
    constexpr LabelStyle Left() const { return With(&TextStyle::align, TextAlign::Left); }
    constexpr LabelStyle Centered() const { return With(&TextStyle::align, TextAlign::Center); }
    constexpr LabelStyle Right() const { return With(&TextStyle::align, TextAlign::Right); }
    constexpr LabelStyle Top() const { return {letters, VerticalAlign::Top, wrap}; }
    constexpr LabelStyle Wrapped() const { return {letters, vertical, true}; }
};

/// Shows text, with the markup of `LayOutText`, shrunk if need be to stay inside its rectangle. Its `color` starts
/// as the style's.
class Text : public Widget {
public:
    Text(const Place& place, std::string_view text, const LabelStyle& style);

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    void SetStyle(const LabelStyle& style);

    /// The room that the letters take up.
    Vec2 TextSize() const { return Lines().Size(); }
    /// The style's, or less if it had to shrink.
    float FontSize() const { return Lines().fontSize; }

protected:
    void DrawSelf(Painter& painter) const override;

private:
    const TextLayout& Lines() const;

    std::string text_;
    LabelStyle style_;
    mutable TextLayout layout_;
    mutable std::optional<Vec2> laidOutFor_;
};

}  // namespace ember

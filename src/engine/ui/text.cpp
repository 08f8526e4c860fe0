/*
 * Caches the layout of its text: a new text or style drops it, and the next measurement or draw
 * builds it for the current size.
 */
#include "engine/ui/text.h"

#include "engine/render/painter.h"

namespace ember {

Text::Text(const Place& place, std::string_view text, const LabelStyle& style) : Widget(place), text_(text) {
    SetStyle(style);
}

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    laidOutFor_.reset();
}

void Text::SetStyle(const LabelStyle& style) {
    style_ = style;
    color = style.letters.color;
    laidOutFor_.reset();
}

const TextLayout& Text::Lines() const {
    // An empty size differs from any real one, so this catches a dropped layout as well as a
    // resize.
    if (laidOutFor_ != Size()) {
        layout_ = LayOutText(text_, style_.letters, Size(), style_.wrap);
        laidOutFor_ = Size();
    }
    return layout_;
}

void Text::DrawSelf(Painter& painter) const {
    if (text_.empty() || !painter.Shows(ScreenBounds().Expanded(style_.letters.size))) return;
    const TextLayout& layout = Lines();
    const Painter::Scope scope(painter);
    painter.Fade(color.a);

    TextStyle style = style_.letters;
    style.size = layout.fontSize;
    // The runs are placed by their own left edges; the alignment is applied per line through the
    // slack.
    style.align = TextAlign::Left;
    const TextAlign align = style_.letters.align;
    const float slackBefore = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
    const float top = (style_.vertical == VerticalAlign::Top ? Size().y : layout.Size().y) / 2;

    // Centres the capitals in a line as high as the font size.
    float baseline = top - style.size * (1 + kCapHeight) / 2;
    for (const TextLine& line : layout.lines) {
        const float left = Bounds().min.x + (Size().x - line.width) * slackBefore;
        for (const TextRun& run : line.runs) {
            style.font = run.font;
            // The fade already carries the alpha, which would otherwise count twice.
            style.color = run.color.value_or(color.WithAlpha(1));
            painter.DrawText(run.text, style, object.WorldTransform() * Affine::From({left + run.x, baseline}));
        }
        baseline -= style.size * kLineHeight;
    }
}

}  // namespace ember

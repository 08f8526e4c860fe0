/*
 * Turns markup into lines of styled runs. It is first split into words, each of which holds the
 * font and colour that the open tags gave its letters. The words are then broken into lines and
 * measured, again and again at smaller sizes until they fit the box or the smallest size is
 * reached.
 */
#include "engine/ui/text_layout.h"

namespace ember {
namespace {

constexpr float kSmallestShare = 0.5f;
constexpr std::string_view kColorTag = "color=";
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xffffff},  {"red", 0xff6a55},  {"green", 0x8dff8a}, {"yellow", 0xffc94d},
    {"orange", 0xff9a3c}, {"blue", 0x58b7ff}, {"cyan", 0x46f0d2}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) return Color::Hex(rgb);
    }
    return Color::Parse(text);
}

/// The tags that are open at some point of the markup.
struct OpenTags {
    bool bold = false;
    bool italic = false;
    // A stack, so closing an inner tag brings back the colour around it.
    std::vector<Color> colors;

    /// False when `tag` is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            italic = tag == "i";
        } else if (tag == "/color") {
            // A closing tag too many is dropped, not shown.
            if (!colors.empty()) colors.pop_back();
        } else {
            const auto color = tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt;
            if (!color) return false;
            colors.push_back(*color);
        }
        return true;
    }

    TextRun Run(Font plain) const {
        // Italic wins over bold and turns any face into bold italic; bold changes only the regular
        // one.
        TextRun run{.font = italic ? Font::BoldItalic : bold && plain == Font::Regular ? Font::Bold : plain};
        if (!colors.empty()) run.color = colors.back();
        return run;
    }
};

/// What may not be split over two lines, with the space or line break before it.
struct Word {
    char separator = 0;
    std::vector<TextRun> runs;
};

void Append(std::vector<TextRun>& runs, const TextRun& look, std::string_view text) {
    if (runs.empty() || runs.back().font != look.font || runs.back().color != look.color) {
        runs.push_back({.font = look.font, .color = look.color});
    }
    runs.back().text += text;
}

std::vector<Word> SplitWords(std::string_view markup, Font font) {
    // One word without a separator is there from the start, and each space opens another: "a", two
    // spaces and "b" become three words, the middle one empty, so both spaces survive.
    std::vector<Word> words(1);
    OpenTags tags;
    for (size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        const size_t close = c == '<' ? markup.find('>', i) : markup.npos;
        // An unknown or unclosed tag falls through to the last branch, so "a <3" keeps its
        // bracket.
        if (close != markup.npos && tags.Apply(markup.substr(i + 1, close - i - 1))) {
            i = close;
        } else if (c == ' ' || c == '\n') {
            words.push_back({c});
        } else {
            Append(words.back().runs, tags.Run(font), {&c, 1});
        }
    }
    return words;
}

void AddWord(TextLine& line, const Word& word) {
    // The space takes the look of the run before it and vanishes at the start of a line, so a
    // wrapped line is not indented.
    if (word.separator == ' ' && !line.runs.empty()) line.runs.back().text += ' ';
    for (const TextRun& run : word.runs) Append(line.runs, run, run.text);
}

void Measure(TextLine& line, TextStyle style) {
    line.width = 0;
    for (TextRun& run : line.runs) {
        style.font = run.font;
        run.x = line.width;
        line.width += MeasureText(run.text, style);
    }
}

TextLayout BreakLines(const std::vector<Word>& words, const TextStyle& style, float width, bool wrap) {
    TextLayout layout{std::vector<TextLine>(1), style.size};
    for (const Word& word : words) {
        bool breaks = word.separator == '\n';
        if (wrap && !breaks && !layout.lines.back().runs.empty()) {
            // Tried on a copy, as the word counts only once it is known to fit. A line still
            // without runs takes any word, so one too wide is not split.
            TextLine longer = layout.lines.back();
            AddWord(longer, word);
            Measure(longer, style);
            breaks = longer.width > width;
        }
        if (breaks) layout.lines.emplace_back();
        AddWord(layout.lines.back(), word);
    }
    for (TextLine& line : layout.lines) Measure(line, style);
    return layout;
}

}  // namespace

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    return {width, fontSize * (1 + (lines.size() - 1.f) * kLineHeight)};
}

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box, bool wrap) {
    const std::vector<Word> words = SplitWords(markup, style.font);
    // Whole steps keep the number of font sizes, and so of cached glyphs, small.
    for (TextStyle trial = style;; trial.size -= 1) {
        TextLayout layout = BreakLines(words, trial, box.x, wrap);
        const Vec2 size = layout.Size();
        // A single line is shrunk only for its width, even if it is taller than the box.
        const bool fits = size.x <= box.x && (size.y <= box.y || layout.lines.size() == 1);
        // From size 20 it tries down to 10, then gives up and returns that, fitting or not.
        if (fits || trial.size - 1 < style.size * kSmallestShare) return layout;
    }
}

std::string WithoutTags(std::string_view markup) {
    std::string plain;
    for (const Word& word : SplitWords(markup, Font::Bold)) {
        if (word.separator) plain += word.separator;
        for (const TextRun& run : word.runs) plain += run.text;
    }
    return plain;
}

}  // namespace ember

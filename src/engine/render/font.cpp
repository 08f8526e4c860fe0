#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

constexpr std::array kFontFiles = {"fonts/RobotoCondensed-Bold.ttf", "fonts/RobotoCondensed-BoldItalic.ttf",
                                   "fonts/RobotoCondensed-Regular.ttf"};

/// Lines are measured at one large size and scaled, so that a layout is the same at every resolution.
constexpr int kMeasuringSize = 200;
constexpr size_t kMaxRememberedWidths = 4096;

/// White letters thickened by `reach` pixels all round, as a round pen of that radius drawn along their edges would
/// leave them: each pixel takes the most cover found within `reach` of it. Far quicker than tracing the letters again.
Bitmap Thickened(const Bitmap& letters, int reach) {
    const int width = letters.Width() + 2 * reach, height = letters.Height() + 2 * reach;
    const auto size = static_cast<size_t>(width) * height;
    // Widened[w] holds, for each pixel, the most cover within w pixels of it along its row.
    std::vector<std::vector<std::uint8_t>> widened(reach + 1, std::vector<std::uint8_t>(size));
    for (int y = 0; y < letters.Height(); ++y) {
        const auto row = letters.Row(y);
        std::uint8_t* const into = widened[0].data() + static_cast<size_t>(y + reach) * width + reach;
        for (int x = 0; x < letters.Width(); ++x) into[x] = row[x] >> 24;
    }
    // Letters lie `reach` pixels inside the edges, so nothing reaches an edge before the last widening.
    for (int w = 1; w <= reach; ++w) {
        const std::uint8_t* const from = widened[w - 1].data();
        std::uint8_t* const into = widened[w].data();
        for (size_t i = 1; i + 1 < size; ++i) into[i] = std::max({from[i - 1], from[i], from[i + 1]});
    }
    // The pen is as wide in each row as a disc of radius `reach` is there.
    const float radius = static_cast<float>(reach) + 0.5f;
    std::vector<const std::vector<std::uint8_t>*> pen;
    for (int dy = -reach; dy <= reach; ++dy) {
        const auto halfWidth = static_cast<int>(std::sqrt(radius * radius - static_cast<float>(dy * dy)));
        pen.push_back(&widened[std::min(halfWidth, reach)]);
    }
    Bitmap thick = Bitmap::Unset(width, height);
    std::vector<std::uint8_t> cover(width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(cover, 0);
        for (int dy = std::max(-reach, -y); dy <= std::min(reach, height - 1 - y); ++dy) {
            const std::uint8_t* const row = pen[dy + reach]->data() + static_cast<size_t>(y + dy) * width;
            for (int x = 0; x < width; ++x) cover[x] = std::max(cover[x], row[x]);
        }
        const auto into = thick.Row(y);
        for (int x = 0; x < width; ++x) into[x] = static_cast<std::uint32_t>(cover[x]) << 24 | 0xffffff;
    }
    return thick;
}

/// One font file, read into memory once: the font library reads a face's glyphs from its file as it needs them.
///
/// Changing a face's size drops the glyphs it has set, so lines are set with a face of their own that changes only
/// with the size; outlines are thickened from the letters. A face for each size would cost more memory than it spares
/// time, since each holds the font's tables again.
class Typeface {
public:
    explicit Typeface(const char* file) : file_(file), bytes_(ReadAsset(file)) {
        if (TTF_Init() != 0) Fatal("cannot start the font library: {}", TTF_GetError());
        measuring_ = Open(kMeasuringSize);
        setting_ = Open(kMeasuringSize);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface() {
        TTF_CloseFont(setting_);
        TTF_CloseFont(measuring_);
        TTF_Quit();
    }

    float WidthInEms(std::string_view text) {
        if (const auto known = widths_.find(text); known != widths_.end()) return known->second;
        if (widths_.size() >= kMaxRememberedWidths) widths_.clear();
        const std::string line(text);
        int width = 0;
        TTF_SizeUTF8(measuring_, line.c_str(), &width, nullptr);
        return widths_[line] = static_cast<float>(width) / kMeasuringSize;
    }

    Lettering Set(const std::string& line, int size, int outline) {
        if (setSize_ != size) TTF_SetFontSize(setting_, setSize_ = size);
        const int ascent = TTF_FontAscent(setting_);
        Bitmap whole(TTF_RenderUTF8_Blended(setting_, line.c_str(), {255, 255, 255, 255}), line);
        if (outline > 0) whole = Thickened(whole, outline);
        const PixelRect painted = whole.PaintedArea();
        Lettering lettering{whole.Cut(painted, 1), painted.x - outline - 1, ascent + outline - painted.y + 1};
        lettering.bitmap.Premultiply();
        return lettering;
    }

private:
    TTF_Font* Open(int size) const {
        TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, size);
        if (!font) Fatal("{}: {}", file_, TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
        return font;
    }

    const char* file_;
    const std::string bytes_;  ///< Read by the faces for as long as they are open.
    TTF_Font* measuring_;
    TTF_Font* setting_;
    int setSize_ = kMeasuringSize;
    std::map<std::string, float, std::less<>> widths_;
};

std::uint32_t BigEndianAt(std::string_view bytes, size_t at, size_t size = 4) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// What a font's table directory says a table sums to: its words added up, the last padded with zeros.
std::uint32_t TableChecksum(std::string_view table) {
    std::uint32_t sum = 0;
    for (size_t at = 0; at < table.size(); at += 4) {
        std::uint32_t word = 0;
        for (size_t i = 0; i < 4; ++i)
            word = word << 8 | (at + i < table.size() ? static_cast<std::uint8_t>(table[at + i]) : 0);
        sum += word;
    }
    return sum;
}

void CheckFont(const char* file) {
    // The directory: a version, the number of tables and three numbers to search them by, then 16 bytes a table.
    constexpr size_t kDirectoryBytes = 12, kEntryBytes = 16, kHeadAdjustmentAt = 8;
    const std::string bytes = ReadAsset(file);
    const auto fail = [&](std::string_view problem) { Fatal("{}: {}", file, problem); };
    if (bytes.size() < kDirectoryBytes) fail("the font is cut short");
    const size_t tables = BigEndianAt(bytes, 4, 2);
    if (tables == 0 || kDirectoryBytes + tables * kEntryBytes > bytes.size()) fail("the font is cut short");
    for (size_t i = 0; i < tables; ++i) {
        const size_t entry = kDirectoryBytes + i * kEntryBytes;
        const std::string tag = bytes.substr(entry, 4);
        const size_t offset = BigEndianAt(bytes, entry + 8), length = BigEndianAt(bytes, entry + 12);
        if (offset > bytes.size() || length > bytes.size() - offset)
            fail(fmt::format("the table {} is cut short", tag));
        std::string table = bytes.substr(offset, length);
        // The head table holds the sum of the whole font, which its own sum leaves out.
        if (tag == "head" && table.size() >= kHeadAdjustmentAt + 4) table.replace(kHeadAdjustmentAt, 4, 4, '\0');
        if (TableChecksum(table) != BigEndianAt(bytes, entry + 4)) fail(fmt::format("the table {} is damaged", tag));
    }
}

Typeface& TypefaceOf(Font font) {
    static std::map<Font, Typeface> opened;
    return opened.try_emplace(font, kFontFiles[static_cast<size_t>(font)]).first->second;
}

}  // namespace

void CheckFonts() { std::ranges::for_each(kFontFiles, CheckFont); }

float MeasureText(std::string_view text, const TextStyle& style) {
    return text.empty() ? 0 : TypefaceOf(style.font).WidthInEms(text) * style.size;
}

Lettering SetLine(std::string_view text, Font font, int size, int outline) {
    return TypefaceOf(font).Set(std::string(text), size, outline);
}

}  // namespace ember

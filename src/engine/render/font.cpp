#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <array>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

constexpr std::array kFontFiles = {"fonts/RobotoCondensed-Bold.ttf", "fonts/RobotoCondensed-BoldItalic.ttf",
                                   "fonts/RobotoCondensed-Regular.ttf"};

/// Lines are measured at one large size and scaled, so that a layout is the same at every resolution.
constexpr int kMeasuringSize = 200;
constexpr size_t kMaxRememberedWidths = 4096;

/// One font file, opened twice because changing a face's size drops its cached glyphs.
class Typeface {
public:
    explicit Typeface(const char* file) {
        if (TTF_Init() != 0) Fatal("cannot start the font library: {}", TTF_GetError());
        measuring_ = Open(file);
        setting_ = Open(file);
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
        TTF_SetFontSize(setting_, size);
        TTF_SetFontOutline(setting_, 0);
        const int ascent = TTF_FontAscent(setting_);
        TTF_SetFontOutline(setting_, outline);
        const Bitmap whole(TTF_RenderUTF8_Blended(setting_, line.c_str(), {255, 255, 255, 255}), line);
        const PixelRect painted = whole.PaintedArea();
        Lettering lettering{whole.Cut(painted, 1), painted.x - outline - 1, ascent + outline - painted.y + 1};
        lettering.bitmap.Premultiply();
        return lettering;
    }

private:
    static TTF_Font* Open(const char* file) {
        TTF_Font* font = TTF_OpenFont(AssetPath(file).c_str(), kMeasuringSize);
        if (!font) Fatal("{}: {}", file, TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
        return font;
    }

    TTF_Font* measuring_;
    TTF_Font* setting_;
    std::map<std::string, float, std::less<>> widths_;
};

Typeface& TypefaceOf(Font font) {
    static std::map<Font, Typeface> opened;
    return opened.try_emplace(font, kFontFiles[static_cast<size_t>(font)]).first->second;
}

}  // namespace

float MeasureText(std::string_view text, const TextStyle& style) {
    return text.empty() ? 0 : TypefaceOf(style.font).WidthInEms(text) * style.size;
}

Lettering SetLine(std::string_view text, Font font, int size, int outline) {
    return TypefaceOf(font).Set(std::string(text), size, outline);
}

}  // namespace ember

#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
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

/// Changing a face's size or outline drops the glyphs it has set, so a line's letters and their outline are set with
/// faces of their own. More faces cost more memory than they spare time: each holds the font's tables again.
constexpr size_t kMostSettingFaces = 2;

/// One font file, read into memory once: the font library reads a face's glyphs from its file as it needs them.
class Typeface {
public:
    explicit Typeface(const char* file) : file_(file), bytes_(ReadAsset(file)) {
        if (TTF_Init() != 0) Fatal("cannot start the font library: {}", TTF_GetError());
        measuring_ = Open(kMeasuringSize, 0);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface() {
        for (const Face& face : setting_) TTF_CloseFont(face.font);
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
        const int ascent = TTF_FontAscent(Setting(size, 0));
        const Bitmap whole(TTF_RenderUTF8_Blended(Setting(size, outline), line.c_str(), {255, 255, 255, 255}), line);
        const PixelRect painted = whole.PaintedArea();
        Lettering lettering{whole.Cut(painted, 1), painted.x - outline - 1, ascent + outline - painted.y + 1};
        lettering.bitmap.Premultiply();
        return lettering;
    }

private:
    struct Face {
        int size, outline;
        TTF_Font* font;
        long lastUsed;
    };

    TTF_Font* Open(int size, int outline) const {
        TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, size);
        if (!font) Fatal("{}: {}", file_, TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontOutline(font, outline);
        return font;
    }

    /// The face for `size` and `outline`, opened if need be in place of the one used longest ago.
    TTF_Font* Setting(int size, int outline) {
        ++uses_;
        const auto same = [&](const Face& face) { return face.size == size && face.outline == outline; };
        if (const auto open = std::ranges::find_if(setting_, same); open != setting_.end()) {
            open->lastUsed = uses_;
            return open->font;
        }
        if (setting_.size() >= kMostSettingFaces) {
            const auto stalest = std::ranges::min_element(setting_, {}, &Face::lastUsed);
            TTF_CloseFont(stalest->font);
            setting_.erase(stalest);
        }
        return setting_.emplace_back(size, outline, Open(size, outline), uses_).font;
    }

    const char* file_;
    const std::string bytes_;  ///< Read by the faces for as long as they are open.
    TTF_Font* measuring_;
    std::vector<Face> setting_;
    long uses_ = 0;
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

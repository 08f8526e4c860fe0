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

/// One font file, read into memory once: the font library reads a face's glyphs from its file as it needs them.
///
/// Changing a face's size or outline drops the glyphs it has set, so a line's letters and their outline are set with
/// faces of their own, which change only when the size does. A face for each size would cost more memory than it
/// spares time, since each holds the font's tables again.
class Typeface {
public:
    explicit Typeface(const char* file) : file_(file), bytes_(ReadAsset(file)) {
        if (TTF_Init() != 0) Fatal("cannot start the font library: {}", TTF_GetError());
        measuring_ = Open(kMeasuringSize);
        letters_.font = Open(kMeasuringSize);
        outlines_.font = Open(kMeasuringSize);
    }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface() {
        TTF_CloseFont(outlines_.font);
        TTF_CloseFont(letters_.font);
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
        const int ascent = TTF_FontAscent(letters_.At(size, 0));
        Face& face = outline > 0 ? outlines_ : letters_;
        const Bitmap whole(TTF_RenderUTF8_Blended(face.At(size, outline), line.c_str(), {255, 255, 255, 255}), line);
        const PixelRect painted = whole.PaintedArea();
        Lettering lettering{whole.Cut(painted, 1), painted.x - outline - 1, ascent + outline - painted.y + 1};
        lettering.bitmap.Premultiply();
        return lettering;
    }

private:
    struct Face {
        TTF_Font* font = nullptr;
        int size = kMeasuringSize, outline = 0;

        TTF_Font* At(int wantedSize, int wantedOutline) {
            if (size != wantedSize) TTF_SetFontSize(font, size = wantedSize);
            if (outline != wantedOutline) TTF_SetFontOutline(font, outline = wantedOutline);
            return font;
        }
    };

    TTF_Font* Open(int size) const {
        TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, size);
        if (!font) Fatal("{}: {}", file_, TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
        return font;
    }

    const char* file_;
    const std::string bytes_;  ///< Read by the faces for as long as they are open.
    TTF_Font* measuring_;
    Face letters_, outlines_;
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

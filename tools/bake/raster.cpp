/*
 * Renders drawings to premultiplied texels with librsvg and cairo. Rasterize takes one of two
 * paths: a drawing with its own box is painted straight into it, while for the others the ink is
 * measured, painted with room around it and trimmed, with twice the room on each retry until the
 * glow fits. The helpers throw std::runtime_error without naming the drawing; Rasterize catches it
 * and hands Fail the file, line and id.
 */
#include "bake/raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ember::bake {
namespace {

/// Room left around a drawing for its glows, in design pixels; doubled for as long as they reach the edge.
constexpr double kFirstGlowRoom = 24, kLastGlowRoom = 768;
constexpr double kLargestDrawing = 16384;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes ownership of the error, if there is one. The message is copied first because it is freed
// along with the error.
void Check(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// With the aspect ratio left free, the view fills the viewport exactly even when rounding to whole
// texels has changed its proportions a little.
Svg Open(const std::string& markup, const Box& view) {
    const std::string text =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                    view.x, view.y, view.width, view.height, markup);
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    Check(error);
    return svg;
}

/// The bounds of the shapes and their strokes, without the spread of filters.
Box Measure(const Drawing& drawing) {
    // A 1 by 1 view in a 1 by 1 viewport makes one unit one design pixel, so the ink needs no
    // conversion.
    const Svg svg = Open("<style>*{filter:none !important}</style>" + drawing.markup, {0, 0, 1, 1});
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(svg.get(), nullptr, &viewport, &ink, nullptr, &error);
    Check(error);
    if (std::max(ink.width, ink.height) > kLargestDrawing) throw std::runtime_error("it is far too large");
    return {ink.x, ink.y, ink.width, ink.height};
}

Raster Paint(const Drawing& drawing, const Box& box, double scale) {
    const auto texels = [&](double length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    Bitmap bitmap(texels(box.width), texels(box.height));
    const Svg svg = Open(drawing.markup, box);
    // Cairo paints straight into the bitmap's memory: ARGB32 is a premultiplied native-endian
    // uint32_t, as in Bitmap, and the rows have no padding.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.texels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * sizeof(uint32_t));
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(svg.get(), canvas, &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    // Checked after the canvas and surface are released, since a throw before that would leak
    // them.
    Check(error);
    return {std::move(bitmap), box};
}

/// The box grown on every side, out to whole texels so that the origin falls on a texel's corner.
Box Grow(const Box& box, double room, double scale) {
    // At scale 2 with room 24, x = 10.3 gives floor(-27.4) = -28 texels, so the box starts at -14.
    const double left = std::floor((box.x - room) * scale), top = std::floor((box.y - room) * scale);
    const double right = std::ceil((box.x + box.width + room) * scale);
    const double bottom = std::ceil((box.y + box.height + room) * scale);
    return {left / scale, top / scale, (right - left) / scale, (bottom - top) / scale};
}

/// The painted part with a clear margin around it; nothing if the paint leaves no room for one.
std::optional<Raster> Trim(const Raster& raster, int margin, double scale) {
    const Bitmap& whole = raster.bitmap;
    // The bounds start inside out, so the first painted texel sets them all; right and bottom are
    // exclusive.
    int left = whole.width, top = whole.height, right = 0, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y) == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    if (right == 0) throw std::runtime_error("it draws nothing");
    // Paint on the outermost texels may have been cut off there. Passing this test also proves one
    // clear texel on each side, which keeps a margin of 1 within the bitmap.
    if (left == 0 || top == 0 || right == whole.width || bottom == whole.height) return std::nullopt;

    left -= margin, top -= margin;
    Bitmap part(right + margin - left, bottom + margin - top);
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) part.At(x, y) = whole.At(left + x, top + y);
    }
    const Box box{raster.box.x + left / scale, raster.box.y + top / scale, part.width / scale, part.height / scale};
    return Raster{std::move(part), box};
}

// A box 4096 wide at scale 2 with a limit of 2048 texels gets min(2, 0.5) = 0.5.
double FitScale(double scale, const Box& box, int maxSide) {
    return std::min(scale, maxSide / std::max(box.width, box.height));
}

Raster PaintTrimmed(const Drawing& drawing, int maxSide) {
    const Box ink = Measure(drawing);
    const double scale = FitScale(drawing.scale, ink, maxSide);
    // A clear margin smooths the edges of a turned picture, but would shift a sliced one's borders.
    const int margin = drawing.slice.empty() ? 1 : 0;
    for (double room = kFirstGlowRoom; room <= kLastGlowRoom; room *= 2) {
        const std::optional<Raster> raster = Trim(Paint(drawing, Grow(ink, room, scale), scale), margin, scale);
        if (!raster) continue;
        if (std::max(raster->bitmap.width, raster->bitmap.height) <= maxSide) return *raster;
        // The scale was fitted to the ink alone, so a wide glow can still pass the limit. The
        // trimmed box is then painted afresh at a lower scale.
        return Paint(drawing, raster->box, FitScale(scale, raster->box, maxSide));
    }
    throw std::runtime_error("its filter has no edge; give it a data-box");
}

}  // namespace

Raster Rasterize(const Drawing& drawing, int maxSide, const Path& file) try {
    if (drawing.box) return Paint(drawing, *drawing.box, FitScale(drawing.scale, *drawing.box, maxSide));
    return PaintTrimmed(drawing, maxSide);
} catch (const std::runtime_error& error) {
    Fail(file, drawing.line, fmt::format("picture '{}': {}", drawing.id, error.what()));
}

}  // namespace ember::bake

/*
 * Lays the strips of a sheet out in lines, draws them from top to bottom on an offscreen canvas
 * and saves that as a PNG. Each cell's draw function runs twice: LayOut measures it to find its
 * place and the height of its line, then DrawLine paints it there. Both passes must use the same
 * zoom and leave the same bands for text, or cells would overlap.
 */
#include "preview/sheet.h"

#include "engine/base/fatal.h"
#include "engine/platform/offscreen.h"

namespace ember {
namespace {

constexpr float kWidest = 1900;
constexpr float kTallest = 8000;
constexpr float kGap = 6;
constexpr float kLabelBand = 24;
constexpr float kTitleBand = 22;
constexpr float kTextSize = 15;
constexpr Color kInk = Color::Hex(0x0d0b1a);
constexpr Color kPaper = Color::Hex(0xf4efe6);
constexpr Color kGold = Color::Hex(0xffc94d);

// Points into the sheet, which must outlive the layout. `left` is where the caption starts and
// `origin` where the cell's own x = 0 falls, both measured from the left edge of the line.
struct PlacedCell {
    const Cell* cell;
    float left;
    float origin;
};

struct Line {
    std::string title;
    std::vector<PlacedCell> cells;
    float width = kGap;
    float above = 0;
    float below = 0;

    float Height() const { return kTitleBand + above + below + kLabelBand; }
};

std::vector<Line> LayOut(const Sheet& sheet, float zoom) {
    std::vector<Line> lines;
    for (const Strip& strip : sheet) {
        lines.push_back({strip.title});
        for (const Cell& cell : strip.cells) {
            MeasuringPainter measurer(Affine::From({0, 0}, 0, Vec2(zoom)), kPixelsPerUnit);
            measurer.bounds = {};  // A cell always reaches its origin, where its label is.
            cell.draw(measurer);
            const Rect bounds = measurer.bounds;
            const float caption = MeasureText(cell.label + " " + cell.note, {.size = kTextSize});
            const float width = std::max(bounds.Size().x, caption) + kGap;
            // Only a line that already has cells is wrapped, so a cell wider than kWidest gets a
            // line to itself and leaves no empty one behind. A line begun by wrapping has no
            // title.
            if (!lines.back().cells.empty() && lines.back().width + width > kWidest) lines.emplace_back();
            Line& line = lines.back();
            // Shifts the origin right by what the cell paints to the left of it. In a fresh line,
            // bounds from -30 to 50 give a left of 6 and an origin of 36.
            line.cells.push_back({&cell, line.width, line.width - bounds.min.x});
            line.width += width;
            line.above = std::max(line.above, bounds.max.y);
            line.below = std::max(line.below, -bounds.min.y);
        }
    }
    return lines;
}

void DrawLine(Painter& painter, const Line& line, const Affine& corner, float width, const PreviewOptions& options) {
    // Heights count upwards from the lower left corner: the label band, the deepest part below
    // ground, then the ground line that all cells share.
    const float ground = kLabelBand + line.below;
    painter.SetSpace(corner, kPixelsPerUnit);
    const Color low = Color::Hex(options.dark ? 0x2a2350 : 0xf2b592);
    const Color high = Color::Hex(options.dark ? 0x14112b : 0xc97a8c);
    const Vertex sky[] = {
        {{0, 0}, {}, low}, {{width, 0}, {}, low}, {{width, line.Height()}, {}, high}, {{0, line.Height()}, {}, high}};
    painter.DrawFan(nullptr, sky);
    painter.FillRect({{0, ground - 1}, {width, ground}}, kInk.WithAlpha(0.35f));
    painter.FillRect({{0, 0}, {width, kLabelBand}}, kInk);
    painter.DrawText(line.title, {.size = kTextSize + 2, .color = options.dark ? kPaper : kInk},
                     Affine::From({kGap, line.Height() - kTitleBand + 4}));

    for (const auto& [cell, left, origin] : line.cells) {
        // The cell before this one left the painter in its own zoomed space, so the line's space
        // is set again for the text.
        painter.SetSpace(corner, kPixelsPerUnit);
        const float noteLeft = left + MeasureText(cell->label + " ", {.size = kTextSize});
        painter.DrawText(cell->label, {.size = kTextSize, .color = kPaper}, Affine::From({left, 7}));
        painter.DrawText(cell->note, {.size = kTextSize, .color = kGold}, Affine::From({noteLeft, 7}));
        painter.SetSpace(corner * Affine::From({origin, ground}, 0, Vec2(options.zoom)), kPixelsPerUnit);
        const Painter::Scope scope(painter);
        cell->draw(painter);
    }
}

}  // namespace

void SaveSheet(const Sheet& sheet, const PreviewOptions& options) {
    const std::vector<Line> lines = LayOut(sheet, options.zoom);
    Vec2 size{640, 0};
    for (const Line& line : lines) size = {std::max(size.x, std::ceil(line.width)), size.y + std::ceil(line.Height())};
    if (lines.empty()) Fatal("there is nothing to draw");
    // The width needs the check as well, since a single wide cell can go past kWidest.
    if (size.x > kTallest || size.y > kTallest) Fatal("the sheet would be too large: name less, or lower --zoom");

    Offscreen screen(static_cast<int>(size.x), static_cast<int>(size.y), size);
    screen.Draw([&](Painter& painter) {
        Vec2 corner{-size.x / 2, size.y / 2};
        for (const Line& line : lines) {
            // The canvas has its origin in the middle. The corner moves down before drawing,
            // because DrawLine wants the lower left one, and by the same rounded height that was
            // summed for the canvas.
            corner.y -= std::ceil(line.Height());
            DrawLine(painter, line, Affine::From(corner), size.x, options);
        }
    });
    screen.SavePng(options.output);
}

}  // namespace ember

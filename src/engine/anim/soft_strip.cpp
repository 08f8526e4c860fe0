/*
 * Collects rows of five vertices and draws them as one indexed mesh. `Add` moves each row into the
 * placement's space and appends it to a fixed array. `Draw` joins neighbouring rows with
 * triangles, taking as much of one constant index table as the rows need.
 */
#include "engine/anim/soft_strip.h"

namespace ember {
namespace {

constexpr float kFeather = 0.9f;

}  // namespace

void SoftStrip::Add(Vec2 left, Vec2 middle, Vec2 right, Color leftColor, Color middleColor, Color rightColor) {
    // Points outward past `left`, and is subtracted at `right`. It is measured before the
    // placement applies, so the placement's scale stretches it too.
    const Vec2 fringe = Normalized(left - right) * kFeather;
    const std::array<Vertex, kColumns> row{{{left + fringe, {}, leftColor.WithAlpha(0)},
                                            {left, {}, leftColor},
                                            {middle, {}, middleColor},
                                            {right, {}, rightColor},
                                            {right - fringe, {}, rightColor.WithAlpha(0)}}};
    for (int column = 0; column < kColumns; ++column) {
        // `at` checks the bound: a row beyond `kMostRows` throws instead of writing past the
        // array.
        Vertex& vertex = vertices_.at(rows_ * kColumns + column) = row[column];
        vertex.position = placement_.Point(vertex.position);
    }
    ++rows_;
}

void SoftStrip::Draw(Painter& painter, const Paint& paint) const {
    constexpr int kIndicesPerRow = (kColumns - 1) * 6;
    static constexpr auto kIndices = [] {
        std::array<uint16_t, (kMostRows - 1) * kIndicesPerRow> indices{};
        size_t next = 0;
        for (int corner = 0; corner < (kMostRows - 1) * kColumns; ++corner) {
            // The last column has no neighbour on its right and starts no quad, so corners 4, 9,
            // 14 and so on are skipped. Corner 0 gives the triangles 0, 1, 5 and 1, 6, 5.
            if (corner % kColumns == kColumns - 1) continue;
            for (const int offset : {0, 1, kColumns, 1, kColumns + 1, kColumns}) {
                indices[next++] = static_cast<uint16_t>(corner + offset);
            }
        }
        return indices;
    }();
    // A single row has nothing to join, and with none the index count below would be negative.
    if (rows_ < 2) return;
    painter.DrawTriangles(nullptr, std::span(vertices_).first(rows_ * kColumns),
                          std::span(kIndices).first((rows_ - 1) * kIndicesPerRow), paint);
}

}  // namespace ember

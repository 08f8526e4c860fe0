#pragma once

#include <array>

#include "engine/render/painter.h"

namespace ember {

/// A band of plain colour whose two edges fade out over about a pixel, to sit beside filtered pictures without
/// looking jagged. Built row by row, each row across the band.
class SoftStrip {
public:
    static constexpr int kMostRows = 32;

    explicit SoftStrip(const Affine& placement) : placement_(placement) {}

    void Add(Vec2 left, Vec2 middle, Vec2 right, Color leftColor = kWhite, Color middleColor = kWhite,
             Color rightColor = kWhite);
    void Draw(Painter& painter, const Paint& paint) const;

private:
    static constexpr int kColumns = 5;

    Affine placement_;
    std::array<Vertex, kMostRows * kColumns> vertices_;
    int rows_ = 0;
};

}  // namespace ember

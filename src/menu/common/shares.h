#pragma once

#include "engine/ui/place.h"

/// Places that split their parent, with a gap between the parts, so that a page fills a screen of any shape.
namespace ember::share {

inline Place Left(float width, float gap) { return {{0, 0.5f}, {0, 0}, {-gap / 2, 0}, {width, 1}}; }
inline Place Right(float width, float gap) { return {{1, 0.5f}, {0, 0}, {-gap / 2, 0}, {width, 1}}; }

/// One of two or more equal columns, from the left.
inline Place Column(int index, int count, float gap) {
    return {{index / (count - 1.f), 0.5f}, {0, 0}, {gap / count - gap, 0}, {1.f / count, 1}};
}

/// One of two or more equal rows, from the top.
inline Place Row(int index, int count, float gap) {
    return {{0.5f, 1 - index / (count - 1.f)}, {0, 0}, {0, gap / count - gap}, {1, 1.f / count}};
}

}  // namespace ember::share

/*
 * Places each piece on the ledges where its top lies highest, then lowers those ledges to its
 * bottom; gaps it bridges stay lost until `Clear`.
 */
#include "engine/render/skyline.h"

#include <algorithm>

namespace ember {

std::optional<PixelRect> Skyline::Claim(int width, int height) {
    const int roomRight = room_.x + room_.width;
    // One past the lowest top that fits, so a piece too tall finds no ledge; on ties the leftmost
    // wins.
    int bestY = room_.y + room_.height - height + 1;
    auto bestFirst = ledges_.end(), bestEnd = ledges_.end();
    for (auto first = ledges_.begin(); first != ledges_.end() && first->x + width <= roomRight; ++first) {
        int y = first->y;
        auto end = first + 1;
        for (; end != ledges_.end() && end->x < first->x + width; ++end) y = std::max(y, end->y);
        if (y >= bestY) continue;
        bestY = y;
        bestFirst = first;
        bestEnd = end;
    }
    if (bestFirst == ledges_.end()) return std::nullopt;

    const PixelRect claimed{bestFirst->x, bestY, width, height};
    // Taken before `bestFirst->y` changes, as both may be one ledge.
    const Ledge remainder{claimed.x + width, (bestEnd - 1)->y};
    const bool overhangs = remainder.x < (bestEnd == ledges_.end() ? roomRight : bestEnd->x);
    bestFirst->y = bestY + height;
    const auto next = ledges_.erase(bestFirst + 1, bestEnd);
    if (overhangs) ledges_.insert(next, remainder);
    return claimed;
}

}  // namespace ember

#include "engine/render/free_rects.h"

#include <algorithm>
#include <limits>

namespace ember {
namespace {

int Right(const PixelRect& r) { return r.x + r.width; }
int Bottom(const PixelRect& r) { return r.y + r.height; }

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < Right(b) && b.x < Right(a) && a.y < Bottom(b) && b.y < Bottom(a);
}

bool Holds(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && Right(inner) <= Right(outer) && Bottom(inner) <= Bottom(outer);
}

}  // namespace

std::optional<PixelRect> FreeRects::Claim(int width, int height) {
    const PixelRect* best = nullptr;
    int bestShort = std::numeric_limits<int>::max(), bestLong = bestShort;
    for (const PixelRect& room : free_) {
        if (room.width < width || room.height < height) continue;
        const int spareX = room.width - width, spareY = room.height - height;
        const int shortSide = std::min(spareX, spareY), longSide = std::max(spareX, spareY);
        if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
            best = &room;
            bestShort = shortSide;
            bestLong = longSide;
        }
    }
    if (!best) return std::nullopt;
    const PixelRect claimed{best->x, best->y, width, height};
    Split(claimed);
    return claimed;
}

void FreeRects::Split(const PixelRect& claimed) {
    std::vector<PixelRect> added;
    std::erase_if(free_, [&](const PixelRect& room) {
        if (!Overlap(room, claimed)) return false;
        // What is left of the room on each side of the claim, each as large as it can be: they overlap.
        if (claimed.x > room.x) added.push_back({room.x, room.y, claimed.x - room.x, room.height});
        if (Right(claimed) < Right(room))
            added.push_back({Right(claimed), room.y, Right(room) - Right(claimed), room.height});
        if (claimed.y > room.y) added.push_back({room.x, room.y, room.width, claimed.y - room.y});
        if (Bottom(claimed) < Bottom(room))
            added.push_back({room.x, Bottom(claimed), room.width, Bottom(room) - Bottom(claimed)});
        return true;
    });
    // None of the rectangles kept lies inside another, nor inside a new one, which is part of one that did not: only
    // the new ones need looking at.
    for (auto next = added.begin(); next != added.end(); ++next) {
        const auto holds = [&](const PixelRect& other) { return Holds(other, *next); };
        // Those already kept are in the list; of two equal new ones, the later stays.
        if (std::ranges::none_of(free_, holds) && std::none_of(next + 1, added.end(), holds)) free_.push_back(*next);
    }
}

}  // namespace ember

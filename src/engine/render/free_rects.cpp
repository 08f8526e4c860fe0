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
    std::vector<PixelRect> kept;
    kept.reserve(free_.size() + 4);
    for (const PixelRect& room : free_) {
        if (!Overlap(room, claimed)) {
            kept.push_back(room);
            continue;
        }
        // What is left of the room on each side of the claim, each as large as it can be: they overlap.
        if (claimed.x > room.x) kept.push_back({room.x, room.y, claimed.x - room.x, room.height});
        if (Right(claimed) < Right(room))
            kept.push_back({Right(claimed), room.y, Right(room) - Right(claimed), room.height});
        if (claimed.y > room.y) kept.push_back({room.x, room.y, room.width, claimed.y - room.y});
        if (Bottom(claimed) < Bottom(room))
            kept.push_back({room.x, Bottom(claimed), room.width, Bottom(room) - Bottom(claimed)});
    }
    free_ = std::move(kept);
    DropContained();
}

void FreeRects::DropContained() {
    std::vector<bool> contained(free_.size());
    for (size_t i = 0; i < free_.size(); ++i) {
        // Of two equal rectangles, the first to be looked at goes and the other stays.
        for (size_t j = 0; j < free_.size() && !contained[i]; ++j) {
            contained[i] = i != j && !contained[j] && Holds(free_[j], free_[i]);
        }
    }
    size_t next = 0;
    for (size_t i = 0; i < free_.size(); ++i) {
        if (!contained[i]) free_[next++] = free_[i];
    }
    free_.resize(next);
}

}  // namespace ember

/*
 * Finds lines of text already set with the same size, outline, font and words, and sets the others
 * into blocks of texture claimed from the store. Handing out a line marks its block with the
 * current frame, and those marks decide which block may be emptied when a new line finds no room.
 */
#include "engine/render/text_cache.h"

#include <algorithm>

#include "engine/render/font.h"

namespace ember {
namespace {

constexpr int kBlockWidth = 2048;
constexpr int kBlockHeight = 400;

/// Lines drawn within this many frames are still on screen.
constexpr int kThrashingFrames = 2;

/// Clear texels written around each line. Drawn at no whole pixel, a line's edges are filtered with the texels just
/// past them, which may hold what lines emptied from the block had left there.
constexpr int kGutter = 1;

bool Inside(const Region& region, const Region& room) {
    return region.texture == room.texture && room.area.Contains(region.area.x, region.area.y);
}

}  // namespace

TextCache::Line TextCache::Find(std::string_view text, Font font, int size, int outline) {
    if (const auto known = lines_.find(std::tuple(size, outline, font, text)); known != lines_.end()) {
        Drawing(known->second.region);
        return known->second;
    }
    auto [bitmap, left, top] = SetLine(text, font, size, outline);
    ++linesSet;
    // A longer line is cut off at the right, at 2046 texels, so that with its gutters it fits an
    // empty block; `Claim` relies on that to end.
    const int width = std::min(bitmap.Width(), kBlockWidth - 2 * kGutter);
    const int height = std::min(bitmap.Height(), kBlockHeight - 2 * kGutter);
    const Region framed = Claim(width + 2 * kGutter, height + 2 * kGutter);
    framed.texture->Write(framed.area, bitmap.Cut({0, 0, width, height}, kGutter));
    const Region region{framed.texture, {framed.area.x + kGutter, framed.area.y + kGutter, width, height}};
    Drawing(region);
    const Rect bounds{{left, top - region.area.height}, {left + region.area.width, top}};
    return lines_[{size, outline, font, std::string(text)}] = {region, bounds};
}

void TextCache::Drawing(const Region& line) {
    for (Block& block : blocks_) {
        if (Inside(line, block.region) && block.lastDrawn != frame_) {
            block.lastDrawn = frame_;
            store_.Showed(block.region);
        }
    }
}

void TextCache::Forget(const Region& room) {
    std::erase_if(blocks_, [&](const Block& block) { return Inside(block.region, room); });
    std::erase_if(lines_, [&](const auto& line) { return Inside(line.second.region, room); });
}

Region TextCache::Claim(int width, int height) {
    for (Block& block : blocks_) {
        if (const auto area = block.room.Claim(width, height)) return {block.region.texture, *area};
    }
    if (!EmptyStalest()) {
        const Region room = store_.Claim(kBlockWidth, kBlockHeight);
        // The block starts marked with this frame, so `Drawing` skips the store, whose own `Claim`
        // has just noted the room as shown.
        blocks_.push_back({room, Skyline(room.area), frame_});
    }
    return Claim(width, height);
}

TextCache::Block* TextCache::EmptyStalest() {
    const auto stalest = std::ranges::min_element(blocks_, {}, &Block::lastDrawn);
    // A block last drawn from in frame 9 is kept in frame 10, as 10 - 9 is below 2; one from frame
    // 8 may go.
    if (stalest == blocks_.end() || frame_ - stalest->lastDrawn < kThrashingFrames) return nullptr;
    // Drawing that still waits must go out before new lines overwrite the texels it refers to.
    beforeEvicting_();
    std::erase_if(lines_, [&](const auto& line) { return Inside(line.second.region, stalest->region); });
    stalest->room.Clear();
    return &*stalest;
}

}  // namespace ember

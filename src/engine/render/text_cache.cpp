#include "engine/render/text_cache.h"

#include "engine/render/font.h"

namespace ember {
namespace {

constexpr int kBlockWidth = 2048;
constexpr int kBlockHeight = 400;

/// Filling the blocks within this many frames means that their lines are still on screen.
constexpr int kThrashingFrames = 2;

}  // namespace

TextCache::Line TextCache::Find(std::string_view text, Font font, int size, int outline) {
    if (const auto known = lines_.find(std::tuple(size, outline, font, text)); known != lines_.end()) {
        return known->second;
    }
    auto [bitmap, left, top] = SetLine(text, font, size, outline);
    const Region region = Claim(std::min(bitmap.Width(), kBlockWidth), std::min(bitmap.Height(), kBlockHeight));
    region.texture->Write(region.area, std::move(bitmap));
    const Rect bounds{{left, top - region.area.height}, {left + region.area.width, top}};
    return lines_[{size, outline, font, std::string(text)}] = {region, bounds};
}

namespace {

bool Inside(const Region& region, const Region& room) {
    return region.texture == room.texture && room.area.Contains(region.area.x, region.area.y);
}

}  // namespace

void TextCache::Forget(const Region& room) {
    std::erase_if(blocks_, [&](const Block& block) { return Inside(block.region, room); });
    std::erase_if(lines_, [&](const auto& line) { return Inside(line.second.region, room); });
}

Region TextCache::Claim(int width, int height) {
    for (Block& block : blocks_) {
        if (const auto area = block.room.Claim(width, height)) return {block.region.texture, *area};
    }
    if (blocks_.empty() || framesSinceEviction_ < kThrashingFrames) {
        const Region room = store_.Claim(kBlockWidth, kBlockHeight);
        blocks_.push_back({room, Skyline(room.area)});
    } else {
        beforeEvicting_();
        lines_.clear();
        for (Block& block : blocks_) block.room.Clear();
        framesSinceEviction_ = 0;
    }
    return Claim(width, height);
}

}  // namespace ember

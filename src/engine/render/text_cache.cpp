#include "engine/render/text_cache.h"

#include <algorithm>

#include "engine/render/font.h"

namespace ember {
namespace {

constexpr int kBlockWidth = 2048;
constexpr int kBlockHeight = 400;

/// Lines drawn within this many frames are still on screen.
constexpr int kThrashingFrames = 2;

}  // namespace

TextCache::Line TextCache::Find(std::string_view text, Font font, int size, int outline) {
    if (const auto known = lines_.find(std::tuple(size, outline, font, text)); known != lines_.end()) {
        known->second.lastDrawn = frame_;
        return known->second;
    }
    auto [bitmap, left, top] = SetLine(text, font, size, outline);
    ++linesSet;
    const Region region = Claim(std::min(bitmap.Width(), kBlockWidth), std::min(bitmap.Height(), kBlockHeight));
    region.texture->Write(region.area, std::move(bitmap));
    const Rect bounds{{left, top - region.area.height}, {left + region.area.width, top}};
    return lines_[{size, outline, font, std::string(text)}] = {region, bounds, frame_};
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
    if (!EmptyStalest()) {
        const Region room = store_.Claim(kBlockWidth, kBlockHeight);
        blocks_.push_back({room, Skyline(room.area)});
    }
    return Claim(width, height);
}

TextCache::Block* TextCache::EmptyStalest() {
    std::vector<long> lastDrawn(blocks_.size(), -kThrashingFrames);
    for (const auto& [key, line] : lines_) {
        for (size_t i = 0; i < blocks_.size(); ++i) {
            if (Inside(line.region, blocks_[i].region)) lastDrawn[i] = std::max(lastDrawn[i], line.lastDrawn);
        }
    }
    const auto stalest = std::ranges::min_element(lastDrawn);
    if (stalest == lastDrawn.end() || frame_ - *stalest < kThrashingFrames) return nullptr;

    Block& block = blocks_[stalest - lastDrawn.begin()];
    beforeEvicting_();
    std::erase_if(lines_, [&](const auto& line) { return Inside(line.second.region, block.region); });
    block.room.Clear();
    return &block;
}

}  // namespace ember

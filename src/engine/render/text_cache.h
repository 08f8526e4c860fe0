#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "engine/render/skyline.h"
#include "engine/render/text.h"
#include "engine/render/texture_store.h"

namespace ember {

/// Keeps lines of text, set at the size they have on screen, in blocks of the shared texture pages. When the blocks
/// are full, the one drawn from longest ago is emptied; if each was drawn from in this frame or the last, one screen's
/// text needs more, and a block is added.
class TextCache {
public:
    static constexpr int kMaxSize = 256;
    static constexpr int kMaxWidth = 1900;

    struct Line {
        Region region;
        Rect bounds;  ///< In pixels from the start of the baseline, y-up.
    };

    /// `beforeEvicting` must draw whatever still waits for lines handed out earlier.
    TextCache(TextureStore& store, std::function<void()> beforeEvicting)
        : store_(store), beforeEvicting_(std::move(beforeEvicting)) {}

    /// The arguments are those of `SetLine`.
    Line Find(std::string_view text, Font font, int size, int outline);

    void NextFrame() { ++frame_; }

    int linesSet = 0;

    /// Forgets the blocks inside `room` and their lines, for when the store empties it.
    void Forget(const Region& room);

private:
    struct Block {
        Region region;
        Skyline room;
        long lastDrawn;
    };

    Region Claim(int width, int height);
    /// Marks the block holding `line` as drawn from in this frame, and tells the store it is on screen.
    void Drawing(const Region& line);
    /// Empties the block drawn from longest ago and returns it, unless every block is still on screen.
    Block* EmptyStalest();

    TextureStore& store_;
    std::function<void()> beforeEvicting_;
    std::vector<Block> blocks_;
    std::map<std::tuple<int, int, Font, std::string>, Line, std::less<>> lines_;
    long frame_ = 0;
};

}  // namespace ember

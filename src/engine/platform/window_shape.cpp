/*
 * Stores a window's shape as one line of text and scales it to fit a given room. Load falls back
 * to the default shape when the file is absent, malformed or out of range.
 */
#include "engine/platform/window_shape.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/platform/files.h"

namespace ember {

WindowShape WindowShape::Load(const std::string& path) {
    constexpr int kLongestSide = 8192;
    std::istringstream text(ReadFile(path).value_or(""));
    WindowShape shape;
    // The flag must be 0 or 1, as Save's {:d} writes it; another number fails the stream.
    text >> shape.width >> shape.height >> shape.isFullScreen;
    const bool isSound = text && shape.width >= kSmallestWindow.width && shape.height >= kSmallestWindow.height &&
                         std::max(shape.width, shape.height) <= kLongestSide;
    return isSound ? shape : WindowShape{};
}

WindowShape WindowShape::FittedInto(int roomWidth, int roomHeight) const {
    // 2000 by 1000 in a room of 1000 by 800 gives 0.5, and so 1000 by 500. The smallest sides win
    // even over a smaller room.
    const float scale = std::min({1.f, static_cast<float>(roomWidth) / static_cast<float>(width),
                                  static_cast<float>(roomHeight) / static_cast<float>(height)});
    const auto side = [&](int length, int smallest) {
        return std::max(static_cast<int>(static_cast<float>(length) * scale), smallest);
    };
    return {side(width, kSmallestWindow.width), side(height, kSmallestWindow.height), isFullScreen};
}

void WindowShape::Save(const std::string& path) const {
    ReplaceFile(path, fmt::format("{} {} {:d}\n", width, height, isFullScreen), /*flush=*/false);
}

}  // namespace ember

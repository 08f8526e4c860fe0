#include "engine/platform/window_shape.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/platform/files.h"

namespace ember {

WindowShape WindowShape::Load(const std::string& path) {
    constexpr int kLongestSide = 8192;
    std::istringstream text(ReadFile(path).value_or(""));
    WindowShape shape;
    text >> shape.width >> shape.height >> shape.isFullScreen;
    const bool isSound = text && shape.width >= kSmallestWindow.width && shape.height >= kSmallestWindow.height &&
                         std::max(shape.width, shape.height) <= kLongestSide;
    return isSound ? shape : WindowShape{};
}

void WindowShape::Save(const std::string& path) const {
    ReplaceFile(path, fmt::format("{} {} {:d}\n", width, height, isFullScreen), /*flush=*/false);
}

}  // namespace ember

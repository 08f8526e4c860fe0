#pragma once

#include <string>

#include "engine/platform/screen.h"

namespace ember {

/// How the player left the window. The picture takes its shape at launch, so opening the same way next time is what
/// lets it fill a screen that is not 16:9.
struct WindowShape {
    int width = kDesignWidth;
    int height = kDesignHeight;
    bool isFullScreen = false;

    /// The default shape if the file is missing or makes no sense.
    static WindowShape Load(const std::string& path);
    void Save(const std::string& path) const;
    /// As large as it was, but no larger than `room`, and of the same shape while that leaves it usable.
    WindowShape FittedInto(int roomWidth, int roomHeight) const;

    bool operator==(const WindowShape&) const = default;
};

inline constexpr WindowShape kSmallestWindow{480, 270};

}  // namespace ember

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ember {

/// The command line of `preview`.
struct PreviewOptions {
    std::string command;
    std::vector<std::string> names;
    std::string output = "preview.png";
    std::string skin;
    std::string animation;
    std::optional<float> time;
    float zoom = 1;
    int frames = 8;
    float travel = 0;
    bool dark = false;
    bool clean = false;
};

/// Fatal on an unknown option or a bad value.
PreviewOptions ParsePreviewOptions(std::span<const char* const> arguments);

}  // namespace ember

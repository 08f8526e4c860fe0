#pragma once

#include <optional>

#include "bake/job.h"

namespace ember::bake {

/// A rectangle in design pixels, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// One top-level group of an SVG file, cut loose from the rest.
struct Drawing {
    std::string id;
    long line = 0;
    std::string markup;         ///< The group and all it refers to, ready to be put inside an <svg>.
    double scale = 0;           ///< Texels per design pixel.
    std::optional<Box> box;     ///< Exact bounds, if the artist gave any.
    std::vector<double> slice;  ///< Left, top, right and bottom borders, or empty.
};

/// The pictures of the job's source, with includes, references and variables resolved.
std::vector<Drawing> ReadDrawings(Job& job);

}  // namespace ember::bake

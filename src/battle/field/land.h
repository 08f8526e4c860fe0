#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace ember {

struct Picture;

/// Every ground picture is solid from the ground line down to here, in design pixels; the depths fill what is below.
inline constexpr float kGroundDepth = 195;

/// A picture standing in a layer. Lengths here are in design pixels, and y = 0 is the ground line.
struct LandPiece {
    const Picture* picture = nullptr;
    Affine placement;
};

/// Scenery at one distance.
struct LandLayer {
    std::vector<LandPiece> pieces;
    float parallax = 1;       ///< How it passes the camera: 1 like the ground, 0 not at all.
    float period = 0;         ///< The pieces repeat at this distance; 0 shows them once.
    float drift = 0;          ///< Pixels a second on the wind.
    float glow = 0;           ///< See `Paint::additive`.
    bool reflection = false;  ///< Light lying on ice or water: it ripples.
};

/// One battlefield's look, from `lands/lands.json`.
struct Land {
    std::string name;
    std::string title;       ///< As the campaign map names it.
    std::string mapPicture;  ///< Stands for it on the campaign map.
    const Picture* sky = nullptr;
    std::vector<LandLayer> layers;  ///< From far to near.
    Color depths;                   ///< Fills the view below the ground's picture.
    std::string particles;
};

const std::vector<Land>& AllLands();

/// Fatal when there is no such land.
const Land& FindLand(std::string_view name);

/// The campaign's stages pass through the lands in turn, in the order of `lands/lands.json`.
const Land& LandOfStage(int stage);

}  // namespace ember

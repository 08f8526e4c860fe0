#pragma once

#include <span>

#include "engine/scene/object.h"

namespace ember {

/// The three pictures for `BuildLoadingScreen`, staged from the game's own lands and rigs. The first bears its name.
std::span<const Template> LoadingPictures();

}  // namespace ember

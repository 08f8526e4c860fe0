#pragma once

#include "bake/job.h"

namespace ember::bake {

/// Turns X.svg into X.texels, in which each picture is compressed by itself, and its index, X.atlas.
void BakeAtlas(Job& job);

}  // namespace ember::bake

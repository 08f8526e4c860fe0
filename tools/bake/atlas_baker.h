#pragma once

#include "bake/job.h"

namespace ember::bake {

/// Turns X.svg into the sheets X.0.png, X.1.png... and their index, X.atlas.
void BakeAtlas(Job& job);

}  // namespace ember::bake

#pragma once

#include "bake/job.h"

namespace ember::bake {

/// Turns each recipe of a .sounds file into sounds/<name>.wav.
void BakeSounds(Job& job);

}  // namespace ember::bake

#pragma once

#include "bake/job.h"

namespace ember::bake {

/// Turns the ABC score <name>.abc into music/<name>.wav, which loops without a seam.
void BakeMusic(Job& job);

}  // namespace ember::bake

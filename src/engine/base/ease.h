#pragma once

#include "engine/base/enum.h"

namespace ember {

EMBER_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, InExpo,
           OutExpo, InBack, OutBack, OutElastic, OutBounce)

/// Maps progress 0..1 onto the curve, which starts at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float t);

}  // namespace ember

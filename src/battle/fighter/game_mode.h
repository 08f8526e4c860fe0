/*
 * Names the modes of a fight, whose values index the controllers in `Fight`.
 */
#pragma once

#include "engine/base/enum.h"

namespace ember {

EMBER_ENUM(GameMode, CampaignMode, BossMode, DefenseMode, Trial)

}  // namespace ember

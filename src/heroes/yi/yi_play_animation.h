#pragma once

#include "battle/hero/player_play_animation.h"

namespace ember {

/// Yi, the swordsman.
class Yi_PlayAnimation final : public PlayerPlayAnimation {
public:
    Yi_PlayAnimation() { attackSounds = {AudioType::yi_atk1, AudioType::yi_atk2, AudioType::yi_atk3}; }
};

}  // namespace ember

#pragma once

#include "enemies/e1/e1_play_animation.h"

namespace ember {

/// The clawed prowler. It fights by the raider's rules, with a swipe and a pounce or a flying kick.
class E18_PlayAnimation final : public E1_PlayAnimation {
public:
    E18_PlayAnimation();
};

void RegisterE18();

}  // namespace ember

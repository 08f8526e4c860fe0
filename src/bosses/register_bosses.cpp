#include "bosses/register_bosses.h"

#include "bosses/b1/b1_play_animation.h"
#include "bosses/b2/b2_play_animation.h"
#include "bosses/b6/b6_shared.h"
#include "bosses/b8/b8_play_animation.h"

namespace ember {

void RegisterBosses() {
    RegisterB1();
    RegisterB2();
    RegisterB6Shared();
    RegisterB8();
}

}  // namespace ember

/*
 * Calls the register function of each of the ten boss kits. It has to run before
 * RegisterEffectTemplates, which passes over keys that have a template, so that a kit's own
 * template takes precedence.
 */
#include "bosses/register_bosses.h"

#include "bosses/b1/b1_play_animation.h"
#include "bosses/b10/b10_play_animation.h"
#include "bosses/b2/b2_play_animation.h"
#include "bosses/b3/b3_play_animation.h"
#include "bosses/b4/b4_play_animation.h"
#include "bosses/b5/b5_play_animation.h"
#include "bosses/b6/b6_play_animation.h"
#include "bosses/b7/b7_play_animation.h"
#include "bosses/b8/b8_play_animation.h"
#include "bosses/b9/b9_play_animation.h"

namespace ember {

void RegisterBosses() {
    RegisterB1();
    RegisterB2();
    RegisterB3();
    RegisterB4();
    RegisterB5();
    RegisterB6();
    RegisterB7();
    RegisterB8();
    RegisterB9();
    RegisterB10();
}

}  // namespace ember

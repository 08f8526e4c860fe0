/*
 * Gathers the registration of all nineteen enemy families behind one call.
 */
#include "enemies/register_enemies.h"

#include "enemies/e1/e1_play_animation.h"
#include "enemies/e10/e10_play_animation.h"
#include "enemies/e11/e11_play_animation.h"
#include "enemies/e12/e12_play_animation.h"
#include "enemies/e13/e13_play_animation.h"
#include "enemies/e14/e14_play_animation.h"
#include "enemies/e15/e15_play_animation.h"
#include "enemies/e16/e16_play_animation.h"
#include "enemies/e17/e17_play_animation.h"
#include "enemies/e18/e18_play_animation.h"
#include "enemies/e19/e19_play_animation.h"
#include "enemies/e2/e2_play_animation.h"
#include "enemies/e3/e3_play_animation.h"
#include "enemies/e4/e4_play_animation.h"
#include "enemies/e5/e5_play_animation.h"
#include "enemies/e6/e6_play_animation.h"
#include "enemies/e7/e7_play_animation.h"
#include "enemies/e8/e8_play_animation.h"
#include "enemies/e9/e9_play_animation.h"

namespace ember {

// A new family needs its call here and its row in kit_traits.cpp, with `kEnemyFamilies` raised to
// match. Without the row, `SetFamily` runs into `Fatal` as soon as a template of that family
// builds an enemy, not while it is being registered.
void RegisterEnemies() {
    RegisterE1();
    RegisterE2();
    RegisterE3();
    RegisterE4();
    RegisterE5();
    RegisterE6();
    RegisterE7();
    RegisterE8();
    RegisterE9();
    RegisterE10();
    RegisterE11();
    RegisterE12();
    RegisterE13();
    RegisterE14();
    RegisterE15();
    RegisterE16();
    RegisterE17();
    RegisterE18();
    RegisterE19();
}

}  // namespace ember

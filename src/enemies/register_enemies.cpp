#include "enemies/register_enemies.h"

#include "enemies/e1/e1_play_animation.h"
#include "enemies/e10/e10_play_animation.h"
#include "enemies/e11/e11_play_animation.h"
#include "enemies/e12/e12_play_animation.h"
#include "enemies/e13/e13_play_animation.h"
#include "enemies/e14/e14_play_animation.h"
#include "enemies/e18/e18_play_animation.h"
#include "enemies/e19/e19_play_animation.h"

namespace ember {

void RegisterEnemies() {
    RegisterE1();
    RegisterE10();
    RegisterE11();
    RegisterE12();
    RegisterE13();
    RegisterE14();
    RegisterE18();
    RegisterE19();
}

}  // namespace ember

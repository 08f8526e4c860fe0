#include "enemies/register_enemies.h"

#include "enemies/e1/e1_play_animation.h"
#include "enemies/e18/e18_play_animation.h"
#include "enemies/e19/e19_play_animation.h"

namespace ember {

void RegisterEnemies() {
    RegisterE1();
    RegisterE18();
    RegisterE19();
}

}  // namespace ember

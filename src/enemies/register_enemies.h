#pragma once

namespace ember {

/// Adds the templates of every enemy, mini boss and enemy projectile to the current world.
void RegisterEnemies();

}  // namespace ember

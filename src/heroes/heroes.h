#pragma once

namespace ember {

/// Adds the templates of every hero and of their skill objects.
void RegisterHeroes();

}  // namespace ember

#pragma once

namespace ember {

/// Adds the templates of every boss and of its skill objects.
void RegisterBosses();

}  // namespace ember

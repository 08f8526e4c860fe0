#pragma once

namespace ember {

/// Gives a template to every pool key that has none yet and is the name of an effect in any `*.fx.json` file: an object
/// that plays that effect and returns to its pool. Call it after the kits have registered theirs.
void RegisterEffectTemplates();

}  // namespace ember

#pragma once

namespace ember {

class Object;

/// The template of the fight, the heroes' roster, the cool-downs and the HUD. Instantiate it before the field, the
/// enemies and the modes: they expect these to have heard a load first.
void BuildBattle(Object& object);

}  // namespace ember

#pragma once

namespace ember {

class Object;
class Painter;

/// Paints the current world: what its camera sees, then its overlays. It changes nothing in the game.
void DrawWorld(Painter& painter);

/// Has the next frame load the atlases of every drawable outside the overlays, hidden ones too, and of `alsoUnder`'s,
/// so that none is loaded in the middle of a fight. Atlases that have piled up are dropped first.
void PreloadWorld(Object* alsoUnder = nullptr);

}  // namespace ember

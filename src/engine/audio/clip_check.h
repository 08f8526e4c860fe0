#pragma once

namespace ember {

/// Checks every sound and piece of music the game ships: a header of the one layout that the bake writes, a body of
/// the length that it gives, and sound rather than noise. A fault stops the game naming the file and what is wrong,
/// where the mixer would otherwise divide by a channel count of 0 or play static at full volume.
void CheckAudioClips();

}  // namespace ember

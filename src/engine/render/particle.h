#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/effect_data.h"

namespace ember {

/// One particle at one moment. Particles are never stored or stepped: each is a pure function of its layer, a seed and
/// the time. So an effect that nobody draws costs nothing, and one that is drawn allocates nothing.
struct Particle {
    const Picture* picture;
    Affine placement;  ///< From the picture's pixels to the effect's units.
    Color color;
    float age;
};

/// The bursts that may have particles alive at `time`, both ends included.
struct BurstRange {
    int first, last;
};
BurstRange BurstsAlive(const EffectLayer& layer, double time);

/// Particle `index` of that burst, if it is alive at `time`.
std::optional<Particle> ParticleAt(const EffectLayer& layer, uint64_t seed, int burst, int index, double time);

}  // namespace ember

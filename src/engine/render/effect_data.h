#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"

namespace ember {

struct Picture;

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

/// The seconds in which looping and held layers fade away once their effect is stopped.
inline constexpr float kStopFade = 0.12f;

/// A number that each particle draws for itself, uniformly.
struct Spread {
    float min = 0, max = 0;
};

/// One kind of particle of an effect, and when it is let out. A lone keyed sprite is a layer of one particle.
/// docs/effects.md explains each field.
struct EffectLayer {
    std::vector<const Picture*> pictures;
    Affine placement;  ///< From the layer's space to the effect's.

    int count = 1;  ///< Particles in one burst.
    int bursts = 1;
    float every = 0;  ///< Seconds from one burst to the next.
    Spread delay, life;
    bool loop = false;   ///< The same particles live again and again.
    bool hold = false;   ///< They stay as they are at the end of their life.
    bool outro = false;  ///< The layer's time starts when the effect is stopped.
    bool world = false;

    Vec2 at{0, 0}, area{0, 0};
    Spread direction{0, 360}, radius, speed, orbit;
    bool even = false;
    float drag = 0, gravity = 0, flatten = 1, floor = -kEndless;

    Spread size;  ///< Of the picture's longer side; 0 leaves it as drawn.
    Spread angle, spin;
    bool align = false, mirror = false;
    float squash = 1, glow = 0;

    ValueCurve<float> x, y, reach, turn, scale, scaleX, scaleY, alpha;
    ValueCurve<Color> color;

    bool Endless() const { return hold || bursts == std::numeric_limits<int>::max(); }

    /// When the last particle is gone at the latest.
    float End() const { return Endless() ? kEndless : delay.max + every * (bursts - 1) + life.max; }
};

/// An effect as its file describes it, with everything it borrows from other effects laid out flat.
struct EffectData {
    std::vector<EffectLayer> layers;  ///< From back to front.
    std::string sound;
    float length = 0;  ///< `kEndless` for one that runs until it is stopped.
    float stopAfter = kEndless;
    float outroLength = 0;  ///< The longest that anything shows after a stop.
    float worldLife = 0;    ///< The longest life of a particle that stays behind in the world.
};

/// The effect named like "effects/common#impact", that is "impact" in effects/common.fx.json. Read on first use.
const EffectData& FindEffect(std::string_view name);

/// Reads one effect out of the document of a `*.fx.json` file.
EffectData ReadEffect(const Json& file, std::string_view name);

/// The full names of the effects in a file, which is given as in those names.
std::vector<std::string> EffectsIn(std::string_view file);

/// The full names of the effects in all files.
std::vector<std::string> AllEffects();

}  // namespace ember

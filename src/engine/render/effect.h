#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"

namespace ember {

struct EffectData;
struct EffectLayer;

/// Shows a particle effect from a `*.fx.json` file (see docs/effects.md), in the world or in the interface. It starts
/// again whenever it is shown, follows the time scale, and is tinted and faded as a whole by `color`.
///
///     object.Add<Effect>("effects/common#explosion").hideWhenDone = true;
class Effect : public Drawable {
public:
    /// Hides the object once nothing is left to show, which returns a pooled one to its pool.
    bool hideWhenDone = false;
    float speed = 1;

    explicit Effect(std::string_view name);
    explicit Effect(const EffectData& data);

    /// Shows another effect from its start.
    void Play(std::string_view name);
    void Restart();

    /// Lets out no more particles: those alive finish, loops fade and the outro plays.
    void Stop() { StopAfter(0); }

    /// The same after some game time from now, in place of any stop that is still to come.
    void StopAfter(float seconds);
    /// Lets out particles for at least this long from now, if it has not stopped yet.
    void StopNoSoonerThan(float seconds);
    /// Whether it still lets out particles, or holds its looping ones.
    bool Holding() const { return stopTime_ > time_; }

    bool IsDone() const;

    void Draw(Painter& painter) const override;

    /// Hears the sound of every effect that starts. The game's audio manager sets it.
    static inline std::function<void(std::string_view sound)> playSound;

protected:
    void OnEnable() override { Restart(); }
    void LateUpdate() override;

private:
    void RecordPath();
    Affine PlacementAt(double time) const;
    void DrawLayer(Painter& painter, const EffectLayer& layer, uint64_t seed) const;

    const EffectData* data_;
    uint64_t seed_ = 0;
    double time_ = 0;
    double stopTime_ = 0;
    bool begun_ = false;

    /// Where the object has been, as a ring of samples at fixed times, for the particles that stay behind.
    std::vector<Affine> path_;
    int64_t samples_ = 0;
};

}  // namespace ember

/*
 * Works out a particle's place and look from the layer, the seed and the time alone. `BurstsAlive`
 * narrows down the bursts worth asking about, and `ParticleAt` decides for each index. Its traits
 * are rolled from one dice in a fixed order, so adding or moving a roll changes those rolled after
 * it.
 */
#include "engine/render/particle.h"

#include "engine/base/random.h"
#include "engine/render/atlas.h"

namespace ember {
namespace {

float Roll(Random& dice, Spread spread) { return dice.Range(spread.min, spread.max); }

struct Flight {
    Vec2 offset;
    Vec2 velocity;
};

/// The closed form of motion under gravity and a drag that is proportional to speed.
Flight Fly(Vec2 launch, Vec2 gravity, float drag, float age) {
    if (drag <= 0) return {launch * age + gravity * (age * age / 2), launch + gravity * age};
    // The share of the launch velocity not yet lost to drag: with drag 2 at age 0.5 it is about
    // 0.37, the rest having gone over to the terminal velocity.
    const float remaining = std::exp(-drag * age);
    const Vec2 terminal = gravity / drag;
    return {terminal * age + (launch - terminal) * ((1 - remaining) / drag), Lerp(terminal, launch, remaining)};
}

/// Each particle of a burst keeps to a sector of its own, so that chance never bunches them all on one side.
float Heading(const EffectLayer& layer, int index, Random& dice) {
    const float width = layer.direction.max - layer.direction.min;
    if (!layer.even) return layer.direction.min + width * (index + dice.Value()) / layer.count;
    const int gaps = width >= 360 ? layer.count : layer.count - 1;  // A fan has one gap fewer than a circle.
    // Five over a fan of 0 to 90 stand 22.5 apart, both ends included; four over a circle stand 90
    // apart, as 360 would repeat 0. A fan of one points down its middle.
    return layer.direction.min + (gaps > 0 ? width * index / gaps : width / 2);
}

float UnitsPerPixel(const Picture& picture, float size) {
    const Vec2 pixels = picture.bounds.Size();
    return size > 0 ? size / std::max(pixels.x, pixels.y) : 1 / kPixelsPerUnit;
}

}  // namespace

BurstRange BurstsAlive(const EffectLayer& layer, double time) {
    if (layer.bursts == 1) return {0, time < layer.End() ? 0 : -1};
    // Widest case: the latest start and the longest life. With `every` 1, delays of 0 to 0.5 and
    // lives up to 2, time 5 gives bursts 3 to 5. Before the first start `last` is negative, and
    // the range empty.
    const double first = std::ceil((time - layer.delay.max - layer.life.max) / layer.every);
    const double last = std::floor((time - layer.delay.min) / layer.every);
    return {static_cast<int>(std::max(first, 0.0)), static_cast<int>(std::min<double>(last, layer.bursts - 1))};
}

std::optional<Particle> ParticleAt(const EffectLayer& layer, uint64_t seed, int burst, int index, double time) {
    // A looping layer leaves the burst out, so each burst repeats the same particles.
    const uint64_t number = (layer.loop ? 0 : static_cast<uint64_t>(burst)) * layer.count + index;
    Random dice(Random(seed + number).Bits());

    // Subtracted as doubles, so that a long-running effect still moves in fine steps.
    const auto age = static_cast<float>(time - double{layer.every} * burst - Roll(dice, layer.delay));
    const float life = Roll(dice, layer.life);
    if (age < 0 || (age >= life && !layer.hold)) return std::nullopt;
    // A held particle stays at the end of its curves, while its flight, orbit and spin go on with
    // `age`.
    const float t = std::min(age / life, 1.f);

    const float heading = Heading(layer, index, dice);
    Vec2 outward = Direction(heading + Roll(dice, layer.orbit) * age);
    outward.y *= layer.flatten;
    const float radius = Roll(dice, layer.radius) * layer.reach.At(t, 1);
    const Flight flight = Fly(outward * Roll(dice, layer.speed), {0, -layer.gravity}, layer.drag, age);
    const Vec2 scatter{dice.Value() - 0.5f, dice.Value() - 0.5f};
    Vec2 position = layer.at + layer.area * scatter + outward * radius + flight.offset;
    position += Vec2{layer.x.At(t), layer.y.At(t)};
    position.y = std::max(position.y, layer.floor);

    float angle = Roll(dice, layer.angle) + layer.turn.At(t);
    angle += Roll(dice, layer.spin) * age;
    if (layer.align) angle += AngleOf(flight.velocity == Vec2{0} ? outward : flight.velocity);

    const Picture* picture = dice.Pick(layer.pictures);
    Vec2 scale{layer.scaleX.At(t, 1), layer.scaleY.At(t, 1)};
    scale *= layer.scale.At(t, 1) * UnitsPerPixel(*picture, Roll(dice, layer.size));
    if (layer.mirror && dice.Chance(0.5f)) scale.x = -scale.x;

    // The squash comes after the turn, so it flattens along the layer's y axis, not the picture's
    // own.
    const Affine placement = Affine::From(position, 0, {1, layer.squash}) * Affine::From({0, 0}, angle, scale);
    return Particle{picture, layer.placement * placement, layer.color.At(t).Faded(Clamp01(layer.alpha.At(t, 1))), age};
}

}  // namespace ember

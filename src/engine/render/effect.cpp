/*
 * Plays an effect without storing its particles: the state is a clock, a stop time and a seed, and
 * each draw works out from them which particles are alive and where. Restarting draws a new seed
 * and sets the clock to 0. Each late update then moves the clock and records where the object is,
 * which particles left behind in the world look up by their time of birth.
 */
#include "engine/render/effect.h"

#include "engine/render/painter.h"
#include "engine/render/particle.h"

namespace ember {
namespace {

/// Seeds the effects of a world apart from the game's own random numbers, so that looks never change a fight.
struct EffectSeeds : System {
    Random random;
};

}  // namespace

Effect::Effect(std::string_view name) : Effect(FindEffect(name)) {}

Effect::Effect(const EffectData& data) : data_(&data) {
    sortingOrder = kEffectOrder;
    Restart();
}

void Effect::Play(std::string_view name) {
    data_ = &FindEffect(name);
    Restart();
}

void Effect::Restart() {
    seed_ = World::Current().Use<EffectSeeds>().random.Bits();
    time_ = 0;
    stopTime_ = data_->stopAfter;
    begun_ = false;
    samples_ = 0;
    // Besides the longest life, three samples make room for the dropped fraction and for rounding
    // at both ends, so a particle's birth is still in the ring when it dies.
    path_.resize(data_->worldLife > 0 ? static_cast<size_t>(data_->worldLife * kStepsPerSecond) + 3 : 0);
}

void Effect::StopAfter(float seconds) {
    // Once the stop has passed it stays put, since the outro and the fade are counted from it.
    if (Holding()) stopTime_ = time_ + seconds;
}

void Effect::StopNoSoonerThan(float seconds) {
    if (Holding()) stopTime_ = std::max(stopTime_, time_ + seconds);
}

bool Effect::IsDone() const {
    return time_ >= (stopTime_ == kEndless ? data_->length : stopTime_ + data_->outroLength);
}

void Effect::LateUpdate() {
    // The first step only begins the effect, so that its opening frame is seen and its caller has placed it.
    if (std::exchange(begun_, true)) {
        time_ += DeltaTime() * speed;
    } else if (playSound && !data_->sound.empty()) {
        playSound(data_->sound);
    }
    RecordPath();
    if (hideWhenDone && IsDone()) object.Hide();
}

void Effect::RecordPath() {
    if (path_.empty()) return;
    for (const int64_t due = std::llround(time_ * kStepsPerSecond); samples_ <= due; ++samples_) {
        path_[samples_ % path_.size()] = object.WorldTransform();
    }
}

Affine Effect::PlacementAt(double time) const {
    // Without samples the clamp below would have an upper end of -1, and an empty ring would
    // divide by zero.
    if (samples_ == 0) return object.WorldTransform();
    const double sample = std::clamp<double>(time * kStepsPerSecond, 0, samples_ - 1);
    const auto before = static_cast<int64_t>(sample);
    Affine placement = path_[before % path_.size()];
    const Vec2 next = path_[std::min(before + 1, samples_ - 1) % path_.size()].origin;
    placement.origin = Lerp(placement.origin, next, static_cast<float>(sample - before));
    return placement;
}

void Effect::Draw(Painter& painter) const {
    // Starting from the same seed each frame hands each layer the same numbers, so particles keep
    // their looks between frames.
    Random seeds(seed_);
    for (const EffectLayer& layer : data_->layers) DrawLayer(painter, layer, seeds.Bits());
}

void Effect::DrawLayer(Painter& painter, const EffectLayer& layer, uint64_t seed) const {
    const double start = layer.outro ? stopTime_ : 0;
    const bool lasting = layer.loop || layer.hold;
    // A loop has 0.75 of its strength left 0.03 seconds after the stop; before the stop the value
    // exceeds 1 and is clamped.
    const float fade = lasting && !layer.outro ? Clamp01(1 - (time_ - stopTime_) / kStopFade) : 1;
    if (time_ < start || fade == 0) return;

    const Affine here = UnitPlacement(painter);
    const Affine units = Affine::From({0, 0}, 0, Vec2{painter.Unit()});
    const BurstRange bursts = BurstsAlive(layer, time_ - start);
    for (int burst = bursts.first; burst <= bursts.last; ++burst) {
        for (int index = 0; index < layer.count; ++index) {
            const std::optional<Particle> particle = ParticleAt(layer, seed, burst, index, time_ - start);
            if (!particle) continue;
            const double birth = time_ - particle->age;
            // Ordinary layers lose only the particles born after the stop; lasting ones go on
            // while they fade.
            if (birth > stopTime_ && !lasting && !layer.outro) continue;
            const Affine space = layer.world ? PlacementAt(birth) * units : here;
            painter.DrawPicture(*particle->picture, space * particle->placement,
                                {(particle->color * color).Faded(fade), layer.glow});
        }
    }
}

}  // namespace ember

/*
 * Evaluates keyframe curves and writes the results into a figure's channels. `Finish` prepares the
 * slopes once, and `At` then finds the two keys around a time and blends them by the ease of the
 * later one.
 */
#include "engine/anim/animation.h"

#include "engine/base/ease.h"

namespace ember {
namespace {

// Two keys at the same time give 0 instead of a division by zero.
float Rate(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean of the two rates, and none at a turning point: the slope that cannot overshoot.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

float Between(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    switch (to.ease) {
        case KeyEase::Linear: return Lerp(from.value, to.value, t);
        case KeyEase::In: return Lerp(from.value, to.value, Eased(Ease::InQuad, t));
        case KeyEase::Out: return Lerp(from.value, to.value, Eased(Ease::OutCubic, t));
        case KeyEase::InOut: return Lerp(from.value, to.value, Eased(Ease::InOutQuad, t));
        case KeyEase::Back: return Lerp(from.value, to.value, Eased(Ease::OutBack, t));
        case KeyEase::Step: return from.value;
        case KeyEase::Smooth: break;
    }
    const float rest = 1 - t;
    // A cubic that meets both values and both slopes. `span` turns slopes per second into slopes
    // over the stretch.
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + span * t * rest * (from.slope * rest - to.slope * t);
}

}  // namespace

void Curve::Finish() {
    // Also true without keys, in which case `resize` adds a default one, so that `At` has a last
    // key to read.
    if (std::ranges::all_of(keys, [&](const Keyframe& key) { return key.value == keys[0].value; })) {
        keys.resize(1);
        keys.shrink_to_fit();
        return;
    }
    keys.shrink_to_fit();
    const size_t last = keys.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        // Rates of 2 and 6 give a slope of 3; a rise followed by a fall gives 0.
        keys[i].slope = SlopeBetween(Rate(keys[i - 1], keys[i]), Rate(keys[i], keys[i + 1]));
    }
    // A curve that ends as it began may be looped, and should not hitch at the seam.
    if (keys[0].value == keys[last].value) {
        keys[0].slope = keys[last].slope = SlopeBetween(Rate(keys[last - 1], keys[last]), Rate(keys[0], keys[1]));
    }
}

float Curve::At(float time) const {
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) return Between(keys[i - 1], keys[i], time);
    }
    // Past the last key its value holds.
    return keys.back().value;
}

void Animation::Apply(float time, std::span<float> channels) const {
    for (const Curve& curve : curves) channels[curve.channel] = curve.At(std::max(time, 0.f));
}

}  // namespace ember

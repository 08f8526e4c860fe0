/*
 * Turns linear progress into eased progress. Curves are written in their accelerating form; Out
 * and InOut mirror that form into the others, and Eased picks the combination. InOutSine has a
 * direct formula instead.
 */
#include "engine/base/ease.h"

#include "engine/base/math.h"

namespace ember {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Elastic(float t) { return Expo(t) * std::cos((1 - t) * kPi * 20 / 3); }

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// Four parabolas, each half as wide as the next; the last is cut at its top.
float Bounce(float t) {
    // At t = 1, x is 2.75, the middle of the last hop, which is worth 1 * 1 = 1 there. A hop is
    // negative outside its own span, so the maximum picks the one that covers x.
    const float x = t * 2.75f;
    const auto hop = [x](float from, float width) { return (x - from) * (from + width - x); };
    return std::max({hop(0, 0.25f), hop(0.25f, 0.5f), hop(0.75f, 1), hop(1.75f, 2)});
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Quad gives 0.25 / 2 = 0.125 at t = 0.25, and the mirrored 1 - 0.125 = 0.875 at t = 0.75.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    // Expo(0) is 2^-10, about 0.001, so the exact ends are answered here and not by the curves.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
    }
    return t;
}

}  // namespace ember

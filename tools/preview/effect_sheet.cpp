#include <fmt/core.h>

#include "engine/render/effect.h"
#include "engine/render/effect_data.h"
#include "preview/sheets.h"

namespace ember {
namespace {

constexpr float kEndlessSeconds = 2;
constexpr float kEarlyBias = 1.7f;  // Frames lie closer together at the start, where most happens.

// A hero's bulk, for scale and to show the effect against something dark.
constexpr Rect kHero{{-22, 0}, {22, 155}};
constexpr Color kFigure = Color::Hex(0x2a0f22);

float ShownSeconds(const EffectData& data) {
    const float length = std::min(data.length, data.stopAfter + data.outroLength);
    return length == kEndless ? kEndlessSeconds : length;
}

/// Runs the effect anew for each frame; a new world gives it the same seed every time.
void DrawMoment(Painter& painter, const std::string& name, float seconds, const PreviewOptions& options) {
    World world;
    Effect& effect = Instantiate(name).Add<Effect>(name);
    for (long stepsLeft = std::lround(seconds * kStepsPerSecond); stepsLeft >= 0; --stepsLeft) {
        effect.object.SetX(-options.travel * kPixelsPerUnit * kStepSeconds * stepsLeft);
        world.Step();
    }
    if (!options.clean) painter.FillRect(kHero, kFigure);
    effect.Draw(painter);
}

Strip EffectStrip(const std::string& name, const PreviewOptions& options) {
    Strip strip{name};
    const float length = ShownSeconds(FindEffect(name));
    for (int frame = 0; frame < options.frames; ++frame) {
        const float seconds = length * std::pow((frame + 0.5f) / options.frames, kEarlyBias);
        strip.cells.push_back(
            {fmt::format("{:.2f}", seconds), [=](Painter& painter) { DrawMoment(painter, name, seconds, options); }});
    }
    return strip;
}

}  // namespace

Sheet EffectSheet(const PreviewOptions& options) {
    Sheet sheet;
    for (const std::string& name : options.names) {
        const bool isFile = name.find('#') == std::string::npos;
        for (const std::string& effect : isFile ? EffectsIn(name) : std::vector{name}) {
            sheet.push_back(EffectStrip(effect, options));
        }
    }
    return sheet;
}

}  // namespace ember

#include "preview/effect_sheet.h"

#include <fmt/core.h>

#include "engine/platform/offscreen.h"
#include "engine/render/effect.h"
#include "engine/render/effect_data.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

/// Shares of an effect's length, closer together at its start, where most happens.
constexpr float kMoments[] = {0.03f, 0.09f, 0.17f, 0.27f, 0.4f, 0.55f, 0.72f, 0.9f};
constexpr float kEndlessSeconds = 2;
constexpr Rect kCell{{-1.8f, -1.1f}, {1.8f, 2.3f}};  // Units about the effect's origin.
constexpr Rect kHero{{-0.22f, 0}, {0.22f, 1.55f}};

// An effect has to read against all of these.
constexpr Color kHighSky = Color::Hex(0x7d3580), kLowSky = Color::Hex(0xf2b398), kGround = Color::Hex(0x2c1a3e);
constexpr Color kFigure = Color::Hex(0x2a0f22);

float ShownSeconds(const EffectData& data) {
    const float length = std::min(data.length, data.stopAfter + data.outroLength);
    return length == kEndless ? kEndlessSeconds : length;
}

void DrawBackdrop(Painter& painter) {
    const Vertex sky[] = {{{kCell.min.x, 0}, {}, kLowSky},
                          {{kCell.min.x, kCell.max.y}, {}, kHighSky},
                          {{kCell.max.x, 0}, {}, kLowSky},
                          {kCell.max, {}, kHighSky}};
    painter.FillRect(kCell, kGround);
    painter.DrawStrip(nullptr, sky);
    painter.FillRect(kHero, kFigure);
}

/// Runs the effect anew for each cell; a new world gives it the same seed every time.
void DrawCell(Painter& painter, const std::string& name, float moment, const Affine& view) {
    World world;
    const Effect& effect = Instantiate(name).Add<Effect>(name);
    const float seconds = moment * ShownSeconds(FindEffect(name));
    world.Run(kStepSeconds + seconds);

    const Painter::Scope scope(painter);
    painter.SetSpace(view, 1);
    painter.Clip(kCell.Expanded(-0.02f));
    DrawBackdrop(painter);
    effect.Draw(painter);
    painter.DrawText(fmt::format("{} {:.2f}", name.substr(name.find('#') + 1), seconds), {.size = 26},
                     Affine::From(kCell.min + 0.12f, 0, Vec2{1 / kPixelsPerUnit}));
}

}  // namespace

void DrawEffectSheet(const std::string& name, const std::string& pngPath) {
    const bool single = name.find('#') != std::string::npos;
    const std::vector<std::string> names = single ? std::vector{name} : EffectsIn(name);
    const size_t moments = std::size(kMoments), columns = single ? moments / 2 : moments;
    const float zoom = single ? kPixelsPerUnit : kPixelsPerUnit / 2;
    const Vec2 cell = kCell.Size() * zoom;
    const Vec2 sheet = cell * Vec2(columns, names.size() * moments / columns);

    Offscreen screen(std::lround(sheet.x), std::lround(sheet.y), sheet);
    screen.Draw([&](Painter& painter) {
        for (size_t i = 0; i < names.size() * moments; ++i) {
            const Vec2 corner{cell.x * (i % columns) - sheet.x / 2, sheet.y / 2 - cell.y * (i / columns + 1)};
            DrawCell(painter, names[i / moments], kMoments[i % moments],
                     Affine::From(corner - kCell.min * zoom, 0, Vec2{zoom}));
        }
    });
    screen.SavePng(pngPath);
}

}  // namespace ember

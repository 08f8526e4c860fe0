/*
 * Draws fading crescents by replaying recent moments of a figure's sweeps. For each ribbon window,
 * `DrawRibbons` picks the stretch of time still visible, `TraceEvenly` turns it into rows spaced
 * along the tip's path, and `DrawCrescent` lays three soft strips over them. The figure itself is
 * not changed, as the replay works on copies of its channels.
 */
#include "engine/anim/ribbon_painter.h"

#include "engine/anim/figure.h"
#include "engine/anim/rig.h"
#include "engine/anim/soft_strip.h"

namespace ember {
namespace {

constexpr int kRows = SoftStrip::kMostRows;
constexpr int kRoughRows = 12;
constexpr float kHalo = 11;         // Pixels of glow beyond the tip's path.
constexpr float kEdgeShare = 0.2f;  // Of the ribbon's width, the white-hot part.

struct Row {
    float time;
    Vec2 inner;
    Vec2 outer;
    float distance;  // Along the tip's path, from the tail.
};

/// Poses the figure at each row's time.
void Trace(const Figure& figure, const Animation& animation, const Ribbon& ribbon, std::span<Row> rows) {
    // Kept between calls to reuse their memory, so `Trace` must not run on two threads at once.
    static std::vector<float> channels;
    static std::vector<Affine> bones;
    const Row* previous = nullptr;
    for (Row& row : rows) {
        // Each row starts afresh from the figure's present channels, so nothing carries over from
        // the row before, and channels the animation leaves alone match the figure.
        channels.assign(figure.Channels().begin(), figure.Channels().end());
        animation.Apply(row.time, channels);
        SolvePose(figure.GetRig(), channels, {}, bones);
        const Affine blade = BuiltFrame(figure.GetRig(), bones, ribbon.bone);
        row.inner = blade.Point(ribbon.from);
        row.outer = blade.Point(ribbon.to);
        row.distance = previous ? previous->distance + Distance(previous->outer, row.outer) : 0;
        previous = &row;
    }
}

/// Most of the way is covered in a small part of the time, so a rough pass first finds where the rows are needed.
std::array<Row, kRows> TraceEvenly(const Figure& figure, const Animation& animation, const Ribbon& ribbon, float from,
                                   float to) {
    std::array<Row, kRoughRows> rough;
    for (int i = 0; i < kRoughRows; ++i) rough[i].time = Lerp(from, to, i / (kRoughRows - 1.f));
    Trace(figure, animation, ribbon, rough);

    std::array<Row, kRows> rows;
    // `next` is never reset, because the wanted distance only grows with `i`. Its limit keeps
    // `after` inside the rough rows.
    for (int i = 0, next = 1; i < kRows; ++i) {
        const float distance = rough.back().distance * i / (kRows - 1);
        while (next < kRoughRows - 1 && rough[next].distance < distance) ++next;
        const Row &before = rough[next - 1], &after = rough[next];
        // If the rough rows around a wanted distance of 25 lie at 10 and 40, the share is 0.5 and
        // the time is halfway between theirs.
        rows[i].time = Lerp(before.time, after.time, InverseLerp(before.distance, after.distance, distance));
    }
    Trace(figure, animation, ribbon, rows);
    return rows;
}

void DrawCrescent(Painter& painter, const Affine& placement, const std::array<Row, kRows>& rows, Color color,
                  float strength) {
    SoftStrip halo(placement), body(placement), edge(placement);
    for (const Row& row : rows) {
        // Runs from 0 at the tail to 1 at the newest row, and drives width, light and glow alike.
        const float head = InverseLerp(0, rows.back().distance, row.distance);
        const float width = std::pow(head, 1.2f) * Lerp(0.35f, 1.f, strength);
        // The outer side stays on the tip's path and the inner one closes in on it. At full
        // strength, the middle (head 0.5) is about 0.44 of the blade's stretch wide.
        const Vec2 inner = Lerp(row.outer, row.inner, width);
        const Color lit = color.Faded(Clamp01(head * 2.2f) * strength);
        const Color hot = kWhite.WithAlpha(lit.a * head);
        const Vec2 beyond = row.outer + Normalized(row.outer - row.inner) * (kHalo * std::sqrt(head));
        halo.Add(beyond, row.outer, inner, lit.WithAlpha(0), lit.Faded(0.5f), lit.WithAlpha(0));
        body.Add(row.outer, Lerp(row.outer, inner, 0.55f), inner, lit, lit.Faded(0.8f), lit.WithAlpha(0));
        edge.Add(row.outer, Lerp(row.outer, inner, kEdgeShare / 2), Lerp(row.outer, inner, kEdgeShare * 2), hot,
                 hot.Faded(0.85f), hot.WithAlpha(0));
    }
    halo.Draw(painter, {.additive = 0.5f});
    body.Draw(painter, {.additive = 0.1f});
    edge.Draw(painter, {.additive = 0.2f});
}

}  // namespace

void DrawRibbons(Painter& painter, const Figure& figure, const Affine& placement, Color tint) {
    for (const Figure::Sweep& sweep : figure.Sweeps()) {
        if (!sweep.animation) continue;
        for (const TimeWindow& window : sweep.animation->ribbons) {
            const Ribbon& ribbon = figure.GetRig().ribbons[window.index];
            const float head = std::min({sweep.time, sweep.cutOff, window.end});
            // With a window from 0.2 to 0.3 and a life of 0.1, time 0.35 gives a tail of 0.25 and
            // a head of 0.3. The age is then 0.5 and the strength 0.75.
            const float tail = std::max(window.start, sweep.time - ribbon.life);
            // Also catches a life of zero, where the tail is at least `sweep.time`, so the
            // division below never meets it.
            if (head <= tail) continue;
            const float age = (sweep.time - head) / ribbon.life;
            DrawCrescent(painter, placement, TraceEvenly(figure, *sweep.animation, ribbon, tail, head),
                         figure.GetSkin().colors[ribbon.color] * tint, 1 - age * age);
        }
    }
}

}  // namespace ember

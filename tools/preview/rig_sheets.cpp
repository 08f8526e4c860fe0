/*
 * Builds the sheets that show rigs: one rig's animations frame by frame or one pose each, or
 * several rigs side by side. A Rehearsal steps one animation on a figure, and AnimationStrip
 * decides after which steps it takes a picture. Cells are drawn later, when the sheet is saved, so
 * each holds its own copy of the posed figure.
 */
#include <fmt/core.h>

#include <utility>

#include "engine/anim/figure.h"
#include "engine/anim/figure_painter.h"
#include "engine/anim/rig.h"
#include "engine/anim/still.h"
#include "engine/scene/world.h"
#include "preview/sheets.h"

namespace ember {
namespace {

constexpr Color kBoxColor = Color::Hex(0xff0040);
constexpr int kWarmUpSteps = 40;
constexpr float kPortraitRadius = 44;

Affine Sized(const Rig& rig) { return Affine::From({0, 0}, 0, Vec2(rig.scale)); }

void DrawBox(Painter& painter, const Figure& figure, const BoxShape& box) {
    const Rig& rig = figure.GetRig();
    const Affine frame = Sized(rig) * (box.bone < 0 ? Affine{} : BuiltFrame(rig, figure.Bones(), box.bone));
    // A negative bone index means the box belongs to the rig as a whole and takes only the rig's
    // scale.
    const int sides = box.radius > 0 ? 32 : 4;
    // The four spokes of a rectangle point along the diagonals, where sine and cosine are both
    // 1/sqrt(2). Dividing the size by sqrt(2) again gives half of it: a 40 by 20 box gets its
    // first corner at (20, 10).
    const Vec2 reach = box.radius > 0 ? Vec2(box.radius) : box.size / std::sqrt(2.f);
    std::vector<Vertex> outline;
    // Runs one past the last side, so that the first pair of points is repeated and the outline
    // closes. Each pair is an outer point and one 2 units nearer the center, which gives the strip
    // its thickness.
    for (int i = 0; i <= sides; ++i) {
        const Vec2 spoke = Direction(45 + 360.f * i / sides) * reach;
        outline.push_back({frame.Point(box.center + spoke)});
        outline.push_back({frame.Point(box.center + MoveTowards(spoke, {0, 0}, 2))});
    }
    painter.DrawStrip(nullptr, outline, {kBoxColor.WithAlpha(0.8f)});
}

/// Plays one animation step by step, as the game would, and takes pictures on the way.
class Rehearsal final : Tracks::Observer {
public:
    Rehearsal(const Rig& rig, const Animation& animation, const PreviewOptions& options)
        : options_(options), figure_(rig), entry_(tracks_.Set(0, animation, false)) {
        figure_.SetSkin(rig.GetSkin(options.skin));
        figure_.Hold(animation, 0);
        // The springs run while the pose is held at time 0, so the first picture shows them
        // already responding to the travel.
        for (int i = 0; i < kWarmUpSteps; ++i) figure_.StepSprings(Travel(), kStepSeconds);
    }

    // The tracks must move on before the figure is keyed from them, and the springs are stepped on
    // the solved pose.
    void Step() {
        tracks_.Advance(kStepSeconds);
        figure_.Key(tracks_, kStepSeconds);
        figure_.Solve();
        figure_.StepSprings(Travel(), kStepSeconds);
        tracks_.Report();
    }

    bool HasEvents() const { return !events_.empty(); }

    Cell TakePicture() {
        std::vector<BoxShape> boxes;
        for (int box = 0; box < std::ssize(figure_.GetRig().boxes) && !options_.clean; ++box) {
            if (const BoxWindow* window = tracks_.OpenWindow(box)) boxes.push_back(window->shape);
        }
        // Figure and boxes are copied, because the rehearsal moves on after this picture and is
        // gone by the time the cell is drawn.
        const auto draw = [figure = figure_, boxes](Painter& painter) {
            DrawFigure(painter, figure, Sized(figure.GetRig()));
            for (const BoxShape& box : boxes) DrawBox(painter, figure, box);
        };
        // Handing the events over also empties events_, so HasEvents then speaks only of steps
        // after this picture.
        return {fmt::format("{:.2f}", entry_.Time()), draw, std::exchange(events_, {})};
    }

private:
    void OnStart(TrackEntry&) override {}
    void OnEvent(TrackEntry&, const std::string& event) override { events_ += event + " "; }
    void OnComplete(TrackEntry&) override {}
    bool IsAwake() const override { return true; }

    // The distance covered in one step, in the rig's own units. Drawing multiplies by the rig's
    // scale, so it is divided out here: at a scale of 0.5 the figure moves twice as many units.
    Vec2 Travel() const { return {options_.travel * kPixelsPerUnit * kStepSeconds / figure_.GetRig().scale, 0}; }

    const PreviewOptions& options_;
    Figure figure_;
    // Must stay declared before entry_, whose initializer calls Set on it: members are initialized
    // in the order of declaration.
    Tracks tracks_{*this};
    TrackEntry& entry_;
    std::string events_;
};

/// Evenly spread frames, and each frame that raises an event.
Strip AnimationStrip(const Rig& rig, const Animation& animation, const PreviewOptions& options) {
    Strip strip{fmt::format("{}  {}  {:.2f} s", rig.name, animation.name, animation.duration)};
    Rehearsal rehearsal(rig, animation, options);
    // The small allowance keeps a rounding error just above a whole number from adding a step. An
    // animation of no length still gets one step.
    const int steps = std::max(static_cast<int>(std::ceil(animation.duration * kStepsPerSecond - 0.01f)), 1);
    // Rounded up: 60 steps in 8 frames give a spacing of 8, with pictures at 0, 8 and so on to 56,
    // then one more at the last step, 60.
    const int spacing = (steps + options.frames - 1) / options.frames;
    for (int step = 0, last = -spacing; step <= steps; ++step) {
        if (step > 0) rehearsal.Step();
        const bool due = step - last >= spacing || step == steps;
        if (!due && !rehearsal.HasEvents()) continue;
        strip.cells.push_back(rehearsal.TakePicture());
        // A picture taken for an event restarts the spacing as well: with a spacing of 8, an event
        // at step 5 moves the next due picture from 8 to 13.
        last = step;
    }
    return strip;
}

}  // namespace

Sheet AnimationSheet(const PreviewOptions& options) {
    const Rig& rig = Rig::Get(options.names.front());
    Sheet sheet;
    for (size_t i = 1; i < options.names.size(); ++i) {
        sheet.push_back(AnimationStrip(rig, rig.GetAnimation(options.names[i]), options));
    }
    if (!sheet.empty()) return sheet;

    // With no animation named, each is shown at its most telling moment.
    Strip& index = sheet.emplace_back(rig.name);
    for (const Animation& animation : rig.animations) {
        Figure figure(rig);
        figure.SetSkin(rig.GetSkin(options.skin));
        figure.Hold(animation, animation.ribbons.empty() ? animation.duration / 2 : animation.ribbons[0].end);
        index.cells.push_back({animation.name, [figure, &rig](Painter& p) { DrawFigure(p, figure, Sized(rig)); }});
    }
    return sheet;
}

Sheet LineUpSheet(const PreviewOptions& options) {
    Sheet sheet{{"in colour"}, {"by outline"}, {"portraits"}};
    for (const std::string& name : options.names) {
        const size_t colon = name.find(':');
        const Rig& rig = Rig::Get(name.substr(0, colon));
        Figure figure(rig);
        figure.SetSkin(rig.GetSkin(colon == std::string::npos ? options.skin : name.substr(colon + 1)));
        const std::string label = name.substr(name.rfind('/') + 1);
        // Copies the figure before any animation is held on it, so --animation and --time leave
        // the portraits as they are.
        sheet[2].cells.push_back({label, [figure](Painter& painter) {
                                      const auto frame = Affine::From({0, kPortraitRadius}, 0, Vec2(kPortraitRadius));
                                      DrawPortrait(painter, figure, frame, true, Color::Hex(0xffd9a0));
                                  }});
        if (!options.animation.empty()) figure.Hold(rig.GetAnimation(options.animation), options.time.value_or(0));
        for (const bool outline : {false, true}) {
            const FigureStyle style{.tint = outline ? kBlack : kWhite, .shadow = !outline};
            // The flag is also the strip's index: false is 0, "in colour", and true is 1, "by
            // outline".
            sheet[outline].cells.push_back(
                {label, [=, &rig](Painter& p) { DrawFigure(p, figure, Sized(rig), style); }});
        }
    }
    return sheet;
}

}  // namespace ember

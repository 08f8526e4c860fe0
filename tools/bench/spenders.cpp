/*
 * Adds up the pixels that drawables cover in a frame and keeps the tally of the frame with the
 * most overdraw. Each frame takes a call of `Drawing`, the painting by the function it returns,
 * then `EndFrame`; `Print` reports the kept tally and resets it. The returned function holds
 * `this`, so the object must outlive it.
 */
#include "bench/spenders.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/stage.h"
#include "engine/scene/type_name.h"

namespace ember {
namespace {

/// Enough to name the few that matter; the rest are summed on one line.
constexpr size_t kShown = 12;

std::string NameOf(const Drawable& drawable) {
    const Object& object = drawable.object;
    const std::string parent = object.Parent() ? object.Parent()->name + "/" : "";
    return fmt::format("{}{} ({})", parent, object.name, TypeName(typeid(drawable)));
}

}  // namespace

DrawFunction Spenders::Drawing() {
    // Cleared when the function is made, not when it paints: painting twice with one function
    // would add both passes together.
    frame_.clear();
    return [this](Painter& painter) {
        DrawWorldReporting(painter, [this](const Drawable& drawable, float pixels) {
            if (pixels <= 0) return;
            Spent& spent = frame_[NameOf(drawable)];
            spent.pixels += pixels;
            ++spent.drawables;
        });
    };
}

bool Spenders::EndFrame(const FrameStats& frame) {
    // A tie keeps the earlier frame, and the start at -1 lets even a frame without overdraw be
    // kept.
    if (frame.overdraw <= worstOverdraw_) return false;
    worstOverdraw_ = frame.overdraw;
    worst_ = frame_;
    return true;
}

void Spenders::Print() {
    float total = 0;
    std::vector<std::pair<std::string, Spent>> sorted(worst_.begin(), worst_.end());
    // Entries past `kShown` count too. With an overdraw of 3 and a total of 6 million pixels, an
    // entry of 2 million prints as 1.00.
    for (const auto& [name, spent] : sorted) total += spent.pixels;
    std::ranges::sort(sorted, std::ranges::greater{}, [](const auto& entry) { return entry.second.pixels; });

    // The tally is in pixels of the target; the frame's overdraw says how many screens they make.
    const float screensPerPixel = total > 0 ? worstOverdraw_ / total : 0;
    float rest = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const auto& [name, spent] = sorted[i];
        if (i >= kShown) {
            rest += spent.pixels;
            continue;
        }
        fmt::print("    {:5.2f}  {:4}  {}\n", spent.pixels * screensPerPixel, spent.drawables, name);
    }
    if (rest > 0) fmt::print("    {:5.2f}        {} others\n", rest * screensPerPixel, sorted.size() - kShown);
    worst_.clear();
    worstOverdraw_ = -1;
}

}  // namespace ember

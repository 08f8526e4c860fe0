#pragma once

#include <string_view>

#include "engine/render/drawable.h"

namespace ember {

class Effect;
struct Land;

/// Shows a land with its drifting particles, in the world or in the interface. Its object stands on the ground line,
/// and it fills all that is visible around that, each layer passing at its own pace as the view moves.
class LandView : public Drawable {
public:
    static constexpr int kSortingOrder = -100;

    explicit LandView(std::string_view land);

    void Show(const Land& land);
    const Land& Shown() const { return *land_; }

    void Draw(Painter& painter) const override;
    /// In the interface, all that its widgets let it show: its sky is opaque, and the layers fill what it leaves.
    std::optional<Rect> CoveredArea() const override;

private:
    const Land* land_;
    Ref<Effect> particles_;
};

}  // namespace ember

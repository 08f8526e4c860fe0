#pragma once

#include "engine/ui/widget.h"

namespace ember {

/// A window on every hero, who file past without end on two strips that follow each other.
class FullHeroAnimController final : public Widget {
public:
    /// Each as wide as the window or wider, and anchored by its left edge.
    Ref<Widget> i1, i2;
    float moveSpeed = 45;

    explicit FullHeroAnimController(const Place& place);

    void Start() override;
    void Update() override;
};

}  // namespace ember

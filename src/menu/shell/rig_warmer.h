#pragma once

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace ember {

/// Reads the heroes' rigs one a frame while the menu shows, once it has settled, so that a page that shows every hero
/// opens without reading them all in its first frame. Rigs once read stay, so a later menu has nothing left to do.
class RigWarmer : public Component {
public:
    /// Steps of the menu before it starts: the launch has enough to do.
    static constexpr int kSettlingSteps = kStepsPerSecond;

    void Update() override;

private:
    int settling_ = kSettlingSteps;
    size_t next_ = 0;
};

}  // namespace ember

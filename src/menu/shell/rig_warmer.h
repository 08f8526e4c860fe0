#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Reads the heroes' rigs one a frame while the menu shows, so that a page that shows every hero opens without
/// reading them all in its first frame. Rigs once read stay, so a later menu has nothing left to do.
class RigWarmer : public Component {
public:
    void Update() override;

private:
    size_t next_ = 0;
};

}  // namespace ember

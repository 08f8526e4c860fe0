#pragma once

#include "core/screen/buttons.h"

namespace ember {

/// One stage's card in the carousel: its main turret alive on a hill, its number, and a lock or a tick.
class DefenseModeCell final : public ButtonVfx {
public:
    /// `stage` counts from 0.
    DefenseModeCell(const Place& place, int stage);

    void UpdateContent(int stagesPassed, bool isSelected);

private:
    const int stage_;
    Ref<Widget> block_;
    Ref<Widget> tick_;
    Ref<Image> frame_;
};

}  // namespace ember

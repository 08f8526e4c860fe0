#pragma once

#include "core/save/save_enums.h"
#include "core/screen/widgets.h"

namespace ember {

class RotateObject;

/// A spell's medallion: its icon in a frame that is iron while it is locked and gold once it is owned.
class SpellItemUI : public Widget {
public:
    explicit SpellItemUI(const Place& place);

    void SetUp(SpellType type, SpellEquipState state);
    /// The frame of the chosen spell spins; any other stands straight.
    void SetChosen(bool chosen);

private:
    Ref<Image> frameIconIm_, spellIconIm_, checkGO_, lockIm_;
    Ref<RotateObject> rotate_;
};

}  // namespace ember

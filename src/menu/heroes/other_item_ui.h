#pragma once

#include "core/save/save_enums.h"
#include "core/screen/buttons.h"

namespace ember {

class Avatar;

/// The cell of a stackable item. A hero's shard bears that hero's face.
class OtherItemUI : public Tile {
public:
    /// With `namesOwner`, a hero's shard also bears that hero's name beneath it.
    explicit OtherItemUI(const Place& place, bool namesOwner = false);

    OtherItemType Type() const { return type_; }
    /// Without a count.
    void SetUp(OtherItemType item);

private:
    OtherItemType type_{};
    Ref<Avatar> owner_;
    Ref<Text> ownerName_;
};

}  // namespace ember

#pragma once

#include "engine/ui/image.h"
#include "modes/rewards/rewards.h"

namespace ember {

class DropItemUI;

/// A well into which reward tiles are dealt one after another: one row of large tiles, or from seven on two rows of
/// small ones. Hiding it stops the dealing and gives the tiles back to their pool.
class RewardBoard : public Image {
public:
    explicit RewardBoard(const Place& place);

    /// Replaces what it held. The board must be showing.
    void Deal(std::vector<DropItem> items, float delay = 0);
    /// Changes a tile's amount, whether it has been dealt yet or not.
    void ChangeValue(size_t tile, int value);

    void OnDisable() override { Clear(); }

private:
    void Clear();
    void ShowDropItem();
    Place PlaceOf(int tile) const;

    std::vector<DropItem> items_;
    std::vector<Ref<DropItemUI>> tiles_;
    Tween firstTile_;
};

}  // namespace ember

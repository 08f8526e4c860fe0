#pragma once

#include "engine/ui/layout.h"
#include "modes/rewards/rewards.h"

namespace ember {

/// The tiles of the last spin, which appear one after another.
class LuckySpineContentReward final : public Layout {
public:
    std::vector<DropItem> items;
    float timeWait = 0.5f;

    explicit LuckySpineContentReward(const Place& place) : Layout(place, Flow::Row(8)) {}

    void OnEnable() override;
    void OnDisable() override { HideChildren(); }

private:
    Routine ShowInfor();
};

}  // namespace ember

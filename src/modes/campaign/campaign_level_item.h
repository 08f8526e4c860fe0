#pragma once

#include "core/screen/buttons.h"

namespace ember {

class StarRow;

/// One level's button on the map: passed, with its stars; next to play, with a marker; or locked.
class CampaignLevelItem final : public Widget {
public:
    explicit CampaignLevelItem(const Place& place);

    /// `index` counts from 0. It goes by the difficulty of the map's tab.
    void SetUp(int index);
    /// Pops it onto the map after a delay.
    void Enter(float delay);

    void Update() override;

private:
    void LoadLevel();

    Ref<ButtonVfx> lvBtn_;
    Ref<Text> number_;
    Ref<StarRow> star_;
    Ref<Widget> xoay_, pointer_;  ///< The turning halo and the bobbing arrow of the level to play next.
    Tween entrance_;
    int lvIndex_ = 1;
    bool isCanLoadLevel_ = false;
};

}  // namespace ember

#pragma once

#include "engine/ui/widget.h"

namespace ember {

class ResultPanel;

/// Marks a trial as such on the HUD, and opens its result panel. `CampaignController` runs the fight itself.
class TryGameController final : public Component {
public:
    /// Its own object is the canvas for the panels; `hud` is the trial's part of the HUD.
    explicit TryGameController(Host hud);

    void OnCreate() override;

private:
    Ref<ResultPanel> winUI_, loseUI_;
    Ref<Widget> tag_;
};

/// Follows the battle.
void BuildTrial(Object& root);

}  // namespace ember

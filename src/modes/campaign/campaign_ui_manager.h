#pragma once

#include "engine/ui/text.h"

namespace ember {

class Image;
class ResultPanel;

/// Shows the campaign's kill counter on the HUD, and its victory or defeat panel when the fight ends.
class CampaignUIManager final : public Component {
public:
    /// Its own object is the canvas for the panels; `hud` is the campaign's part of the HUD.
    explicit CampaignUIManager(Host hud);

    void OnCreate() override;

private:
    Ref<ResultPanel> winUI_, loseUI_;
    Ref<Widget> counter_;
    Ref<Text> enemieTxt_;
    Ref<Image> progress_;
};

}  // namespace ember

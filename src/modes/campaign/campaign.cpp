#include "modes/campaign/campaign.h"

#include "battle/hud/on_play_manager.h"
#include "modes/campaign/campaign_controller.h"
#include "modes/campaign/campaign_drops.h"
#include "modes/campaign/campaign_ui_manager.h"

namespace ember {

void BuildCampaign(Object& root) {
    root.Add<CampaignController>();
    root.AddChild("results").Add<CampaignUIManager>(OnPlayManager::Ins->ModePanel(GameMode::CampaignMode));
}

void CheckCampaignData() {
    for (int level = 1; HasCampaignLevel(level); ++level) {
        LoadCampaignLevel(level);
        LoadCampaignDrops(level);
    }
}

}  // namespace ember

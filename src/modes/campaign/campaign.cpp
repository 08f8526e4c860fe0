#include "modes/campaign/campaign.h"

#include "battle/hud/on_play_manager.h"
#include "core/save/save_records.h"
#include "modes/campaign/campaign_controller.h"
#include "modes/campaign/campaign_drops.h"
#include "modes/campaign/campaign_ui_manager.h"

namespace ember {

void BuildCampaign(Object& root) {
    root.Add<CampaignController>();
    root.AddChild("results").Add<CampaignUIManager>(OnPlayManager::Ins->ModePanel(GameMode::CampaignMode));
}

void CheckCampaignData() {
    // Every level is shipped: one missing is a fault, not the campaign's end.
    for (int level = 1; level <= kLastLevel; ++level) {
        LoadCampaignLevel(level);
        LoadCampaignDrops(level);
    }
}

}  // namespace ember

/*
 * Fills the defeat panel with advice, then a button row with home first and gold retry second.
 */
#include "modes/campaign/campaign_lose_ui.h"

namespace ember {

CampaignLoseUI::CampaignLoseUI(const Place& place) : ResultPanel(place, Outcome::Loss) {
    AddAdvice();
    Widget& row = AddButtonRow("buttons");
    AddHomeButton(row, "backHomeBtn");
    AddRetryButton(row, "fightAgainBtn", ButtonStyle::Gold);
}

}  // namespace ember

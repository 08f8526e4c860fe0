#pragma once

namespace ember {

class Object;

/// The campaign's controller, kill counter and result panels. It needs the battle and the enemy roster.
void BuildCampaign(Object& root);

/// Reads every level and its drops, so that a fault in one stops the launch rather than a player's evening.
void CheckCampaignData();

}  // namespace ember

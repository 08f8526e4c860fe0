#pragma once

namespace ember {

class Object;

/// The campaign's controller, kill counter and result panels. It needs the battle and the enemy roster.
void BuildCampaign(Object& root);

}  // namespace ember

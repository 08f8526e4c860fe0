#pragma once

#include "modes/rewards/result_panel.h"

namespace ember {

/// The campaign's defeat panel: the ways to grow stronger, a retry and the way home.
class CampaignLoseUI final : public ResultPanel {
public:
    explicit CampaignLoseUI(const Place& place);
};

}  // namespace ember

#pragma once

#include "core/screen/popup.h"
#include "modes/rewards/rewards.h"

namespace ember {

class RewardBoard;

/// Shows what a chest, a pack or an offer has just paid, in front of any page of the menu.
class FreeRewardPopup final : public Component {
public:
    static inline Ref<FreeRewardPopup> ins;

    explicit FreeRewardPopup(Popup& popup);

    /// Opens the popup and deals these tiles, of which there must be at least one. It grants nothing.
    void SetUP(std::vector<DropItem> drops);

private:
    Popup& popup_;
    Ref<RewardBoard> board_;
};

void BuildFreeRewardPopup(Object& menu);

/// Grants the rewards and shows them in the popup.
void ShowFreeOrBuyItem(const Rewards& rewards);

}  // namespace ember

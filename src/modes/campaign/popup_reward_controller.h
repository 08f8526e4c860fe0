#pragma once

#include "core/screen/popup.h"
#include "modes/campaign/star_chests.h"

namespace ember {

class RewardBoard;

/// The popup that shows what a stage's next star chest holds, and claims it.
class PopupRewardController final : public Component {
public:
    Signal<> onClaimed;

    /// Fills `popup`, on whose object it lives.
    explicit PopupRewardController(Popup& popup);

    void ShowReward(const StarChest& chest);

private:
    void Reward();
    void ShowState();

    Popup& popup_;
    Ref<Image> chestIm_;
    Ref<Text> hint_;
    Ref<RewardBoard> content_;
    Ref<ButtonVfx> claimBtn_;
    Ref<Widget> fx_;
    StarChest chest_;
};

}  // namespace ember

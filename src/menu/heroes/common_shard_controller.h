#pragma once

#include "core/save/save_enums.h"
#include "core/screen/widgets.h"

namespace ember {

/// The random-shard popup: turns a batch of random shards over, one by one, into the shards of particular heroes.
/// Nothing is taken or given until the batch is claimed.
class CommonShardController final : public Component {
public:
    Ref<Popup> popup;
    Ref<Layout> centerReward, topReward, botReward;
    Ref<ButtonVfx> claimBtn;
    Ref<Widget> twoBtnGO;  ///< Claim and continue, while random shards remain after this batch.
    Ref<Text> moreTxt;     ///< Inside `twoBtnGO`: what continuing does, and to how many.

    Signal<> onClaimed;

    void Open();
    void ClaimShard();
    void Continue();

private:
    void CommonShard();
    Routine Reveal();
    void Exchange();

    std::vector<OtherItemType> shards_;
};

CommonShardController& AddRandomShardPopup(Host page);

}  // namespace ember

#pragma once

#include "core/save/save_enums.h"
#include "core/screen/buttons.h"

namespace ember {

class CampaignLevelItem;
class PopupRewardController;
class Toast;

/// The campaign map: one stage of ten levels at a time, in normal or elite, with the stage's next star chest.
class CampaignMapSelectedUI final : public Component {
public:
    /// A stepping stone on the road to one of the stage's levels.
    struct Step {
        Ref<Image> stone;
        int leadsTo = 0;
    };

    // Linked by `BuildCampaignMap`.
    std::vector<Ref<CampaignLevelItem>> items;
    std::vector<Step> road;
    Ref<Image> land;
    Ref<Widget> eliteHaze;
    Ref<Text> stageText, landText;
    Ref<ButtonVfx> prevBtn, nextBtn, normalBtn, eliteBtn;
    Ref<Widget> earlierChestBadge;  ///< On the way back: a stage before this one has a chest to open.
    Ref<ButtonVfx> rewardbtn;
    Ref<Text> starRewardText;
    Ref<Image> starBar;
    Ref<Widget> chestGlow;
    Ref<PopupRewardController> rewardPopup;
    Ref<Toast> toast;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowMap(HardMode mode);
    void ChooseTab(HardMode mode);
    void ShowLevel(int stage);
    void PrevStage();
    void NextStage();
    void SetUpRewardText();
    void ShowRewardPopup();

    int curStage_ = 0;  ///< Counted from 0.
    bool isCanReward_ = false;
};

}  // namespace ember

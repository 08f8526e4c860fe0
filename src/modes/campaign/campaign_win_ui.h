#pragma once

#include "modes/rewards/result_panel.h"

namespace ember {

/// The campaign's victory panel. Opening it saves the level's result and rolls its drops; it then counts out the
/// stars and the tiles, and may offer to multiply the coins for a video.
class CampaignWinUI final : public ResultPanel {
public:
    explicit CampaignWinUI(const Place& place);

    void OnEnable() override;

private:
    void AddNavigation(Widget& row, std::string homeName, std::string retryName, std::string nextName);
    void AddStars();
    void AddRatePanel();
    void ShowRatePanel();
    void CloseRatePanel();

    void OfferCoins(int multiplier);
    void CoinReward();
    void CompleteReward(bool isPaid);
    void NextLevel();
    void ShowStore();
    Routine ShowVictoryEffect(int starCount);

    Ref<Widget> hasCoin_, noHasCoin_;
    Ref<Text> coinPlus_;
    Ref<Text> starAdvice_;
    std::vector<Ref<Widget>> nextLevelBtns_;
    std::vector<Ref<Widget>> stars_;
    Ref<Widget> extras_;  ///< The rate and store buttons, which wait for the stars.
    Ref<Popup> rateUsPanel_;
    int coins_ = 0;
    int coinMul_ = 1;
};

}  // namespace ember

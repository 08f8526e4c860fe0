#pragma once

#include "modes/rewards/result_panel.h"

namespace ember {

class Portrait;

/// The end of a trial, won or lost: the tried hero and its skills, another try, and the way back to the store.
class TryGameWinUI final : public ResultPanel {
public:
    TryGameWinUI(const Place& place, Outcome outcome);

    void OnEnable() override;

private:
    void ReturnMainMenu() override;

    const bool isWinPanel_;
    Ref<Portrait> portrait_;
    std::vector<Ref<Image>> skillIcons_;
    std::vector<Ref<Text>> skillNames_;
};

}  // namespace ember

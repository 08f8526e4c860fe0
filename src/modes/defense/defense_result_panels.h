#pragma once

#include "modes/rewards/result_panel.h"

namespace ember {

/// Defense mode's victory panel. The win is already recorded and paid; the tiles only show what it brought.
class DefenseModeWinUI final : public ResultPanel {
public:
    explicit DefenseModeWinUI(const Place& place);

    void OnEnable() override;
};

/// Defense mode's defeat panel.
class DefenseModeLoseUI final : public ResultPanel {
public:
    explicit DefenseModeLoseUI(const Place& place);

    void OnEnable() override;

protected:
    std::string HowLost() const override;
};

}  // namespace ember

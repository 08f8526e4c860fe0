#pragma once

#include "modes/rewards/result_panel.h"

namespace ember {

/// Defense mode's victory panel. Opening it records the win and pays for it; the tiles only show what was paid.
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
};

}  // namespace ember

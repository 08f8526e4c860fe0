#pragma once

#include "battle/hud/hud_widgets.h"

namespace ember {

/// A boss's portrait, name and health across the top of the HUD.
class BossBar final : public Widget {
public:
    explicit BossBar(const Place& place);

    void Open(std::string_view rig, std::string_view name, float share);
    void ShowHealth(float share);

private:
    Ref<Portrait> bossAvartar_;
    Ref<Text> name_;
    Ref<HealthBar> health_;
};

}  // namespace ember

#pragma once

#include "battle/hud/hud_widgets.h"
#include "core/save/save_records.h"

namespace ember {

/// Green through yellow to red as `share` falls from 1 to 0.
Color HealthColor(float share);

/// The HUD's top left corner: the hero's portrait, level and bars, and below them the partner as the swap button.
class HeroPlate final : public Widget {
public:
    Ref<CoolDownButton> swapBtn;

    explicit HeroPlate(const Place& place);

    void ShowHeroes(const PlayerHeroInfor& onField, const PlayerHeroInfor* benched);
    void ResetHealth(float share);
    void ShowHealth(float share);
    void ShowGreyHealth(float share);
    void ShowExperience(float share);
    void ShowLevelUp(int level);

private:
    Ref<Portrait> mainAvt_;
    Ref<Portrait> supAvt_;
    Ref<HealthBar> playerHealth_;
    Ref<Image> playerExp_;
    Ref<Text> level_;
    Ref<Image> levelUpFx_;
};

}  // namespace ember

#pragma once

#include <array>

#include "battle/fighter/game_mode.h"
#include "battle/fighter/health.h"
#include "battle/hero/cool_down.h"
#include "core/save/save_enums.h"
#include "engine/scene/component.h"

namespace ember {

class BossBar;
class HeroPlate;
class Image;
class PauseManager;
class SkillPanel;
struct BaseBossData;

/// The battle HUD, shown from a fight's load to the return to the menu. Its object is a canvas, which it fills.
class OnPlayManager final : public Component {
public:
    static inline Ref<OnPlayManager> Ins;

    HeroType heroType{};          ///< Of the last trial.
    float bossHealthPercent = 1;  ///< The share last shown on the boss bar.

    OnPlayManager();

    /// A screen-sized parent for a mode's own widgets, shown in that mode's fights alone. The top centre is free
    /// down to 70 pixels.
    Object& ModePanel(GameMode mode) const { return *modePanels_[static_cast<size_t>(mode)]; }

    void ShowBossHealth(const BaseBossData& data, float percent);
    void UpdateBossHealth(float percent);
    void HideBossHealth();

    void UpdateExpbar(float share);
    void ShowOnLevelUp();
    void ShowSwapBtn(bool isShow);
    /// Health that can still be won back, behind the health bar. Like the next, it lasts until the hero changes.
    void ShowPykeMauAo(const HealthInfor& info);
    /// Veils the edges of the screen while the hero is hidden from sight.
    void ShowPyke_W(bool isShow);

    /// Hides the pooled objects of heroes and enemies, and the enemies: the middle step of a loading overlay.
    static void HiddenPoolers();

    /// What the swap button does: nothing, unless the swap is allowed and its cool-down is over.
    void SwapHero();

    void OnCreate() override;
    void Update() override;

private:
    void OnLoad(GameMode mode);
    void ShowHeroes();
    void OnUpdatePlayerHealth(const HealthInfor& health);

    Ref<Image> hurtWash_;
    Ref<Image> pyke_W_;
    Ref<HeroPlate> heroPlate_;
    Ref<BossBar> bossBar_;
    Ref<SkillPanel> skillPanel_;
    Ref<PauseManager> pause_;
    std::array<Ref<Object>, EnumCount<GameMode>()> modePanels_;
    CoolDown swap_;
    float healthShare_ = 1;
};

/// Runs the loading overlay, clears the field behind it, and then calls `start`, which posts the fight's load event.
void LoadBehindOverlay(Action start);

}  // namespace ember

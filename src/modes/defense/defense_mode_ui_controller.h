#pragma once

#include <array>

#include "battle/fighter/health.h"
#include "battle/fighter/turret_type.h"
#include "engine/ui/text.h"

namespace ember {

class HealthBar;
class Image;
class Portrait;
class ResultPanel;

/// Shows the turrets' health and the wave banner on the HUD, and the victory or defeat panel when the fight ends.
class DefenseModeUIController final : public Component {
public:
    static inline Ref<DefenseModeUIController> ins;

    /// Its own object is the canvas for the panels; `hud` is defense mode's part of the HUD.
    explicit DefenseModeUIController(Host hud);

    void UpdateTurretHealth(TurretType type, const HealthInfor& health);
    void ChangeMainTurretAvt(std::string_view skin);
    /// Announces a wave, counted from 1, and counts it under the turrets.
    void ShowAnim(int wave);

    void OnCreate() override;

private:
    struct Gauge {
        Ref<Portrait> portrait;
        Ref<HealthBar> bar;
        Ref<Text> text;
        Ref<Image> hurtFlare;  ///< Rings the portrait when the turret is hit, which may be off screen.
        float health = 0;
        double flaredAt = 0;
    };

    void AddGauge(TurretType type, const Place& portraitPlace, const Place& barPlace, Color tint);
    void AddWaveBanner(Host hud);
    void CountWave(int wave);
    Gauge& GaugeOf(TurretType type) { return gauges_[static_cast<size_t>(type)]; }

    Ref<Widget> turrets_;
    std::array<Gauge, 3> gauges_;
    Ref<Widget> waveAnim_;
    Ref<Text> waveTxt_;
    Ref<Text> waveCount_;  ///< Under the main turret's bar: how far through the stage the waves are.
    Ref<ResultPanel> winUI_, loseUI_;
};

}  // namespace ember

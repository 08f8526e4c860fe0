/*
 * Builds defense mode's part of the HUD and its two result panels, then keeps them in step with
 * the fight. Turret health arrives through `UpdateTurretHealth`, which finds the gauge by the
 * turret's type and changes its text, bar, flare and opacity together. Events do the rest: loading
 * a stage brings the gauges back with the count at wave 1, and a win or a loss hides them and
 * presents the matching panel.
 */
#include "modes/defense/defense_mode_ui_controller.h"

#include <fmt/core.h>

#include "battle/hud/hud_widgets.h"
#include "core/events/event_bus.h"
#include "core/services/audio_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/still.h"
#include "modes/defense/defense_data.h"
#include "modes/defense/defense_result_panels.h"
#include "modes/defense/turret.h"

namespace ember {
namespace {

constexpr float kHealthSeconds = 0.5f;
constexpr float kFallenOpacity = 0.4f;
constexpr double kFlareGapSeconds = 0.8;  // A turret under steady fire rings now and then, not at every blow.
constexpr Color kSideBar = Color::Hex(0x2f8fe8), kMainBar = Color::Hex(0xe09a22);

}  // namespace

DefenseModeUIController::DefenseModeUIController(Host hud) {
    ins = this;
    turrets_ = AddWidget(hud, "turrets", Place::TopRight({-104, -12}, {716, 72}));
    // The three gauges fill the row's 716 from left to right, 0 to 194, 214 to 502 and 522 to 716,
    // with gaps of 20. Each bar begins 8 or 10 before its portrait ends, so that the two join.
    AddGauge(TurretType::Left, Place::Left({0, 0}, {52, 52}), Place::Left({44, 0}, {150, 28}), kSideBar);
    AddGauge(TurretType::Right, Place::Left({522, 0}, {52, 52}), Place::Left({566, 0}, {150, 28}), kSideBar);
    AddGauge(TurretType::Center, Place::Left({214, 0}, {72, 72}), Place::Left({276, 0}, {226, 34}), kMainBar);
    Image& count = AddImage(turrets_, "waveCount", Place::Left({312, -48}, {154, 34}), theme::kWellFrame);
    waveCount_ = AddText(count, "waveCountTxt", Place::Fill(4), "", theme::kLabel.Size(21).Tint(theme::kGold));
    AddWaveBanner(hud);

    MakeCanvas(object, CanvasLayer::Results);
    winUI_ = AddWidget<DefenseModeWinUI>(object, "winUI");
    loseUI_ = AddWidget<DefenseModeLoseUI>(object, "loseUI");
}

void DefenseModeUIController::AddGauge(TurretType type, const Place& portraitPlace, const Place& barPlace, Color tint) {
    const bool isMain = type == TurretType::Center;
    // Portrait and bar share this parent, so that fading it dims the whole gauge of a fallen
    // turret.
    Widget& group = AddWidget(turrets_, "gauge");
    Gauge& gauge = GaugeOf(type);
    gauge.bar = AddWidget<HealthBar>(group, "health", barPlace, tint);
    gauge.portrait =
        AddFramedPortrait(group, "avatar", portraitPlace, theme::kPanel, isMain ? theme::kGold : theme::kBlue);
    gauge.portrait->Show(isMain ? kMainTurretRig : kSideTurretRig);
    gauge.hurtFlare = AddFlare(*gauge.portrait);
    gauge.text =
        AddText(gauge.bar, "healthTxt", Place::Inset(10, 0, 10, 0), "", theme::kOutlined.Size(isMain ? 21 : 18));
}

void DefenseModeUIController::AddWaveBanner(Host hud) {
    waveAnim_ = AddWidget(hud, "waveAnim", Place::Top({0, -130}, {760, 130}));
    AddWash(waveAnim_, "band", Place::Fill(), "modes/defense/screens#wave_band", kWhite);
    waveTxt_ = AddText(waveAnim_, "waveTxt", Place::Sized(300, 90), "", theme::kTitle.Size(68).Outline(4));
    AddImage(waveAnim_, "left", Place::Sized(110, 64), "modes/defense/screens#wave_arrows");
    AddImage(waveAnim_, "right", Place::Sized(110, 64), "modes/defense/screens#wave_arrows").object.SetScaleX(-1);
    // The banner is hidden by its own clip's end, so `ShowAnim` need only show it.
    waveAnim_->object.Add<ClipPlayer>("modes/defense/defense", "wave").On("end", [this] { waveAnim_->Hide(); });
    waveAnim_->Hide();
}

void DefenseModeUIController::OnCreate() {
    using enum EventID;
    RegisterListener<OnWinDefenseMode>(this, [this] { winUI_->Present(); });
    RegisterListener<OnLoseDefenseMode>(this, [this] { loseUI_->Present(); });
    RegisterListener(this, {OnWinDefenseMode, OnLoseDefenseMode}, [this] { turrets_->Hide(); });
    RegisterListener<OnLoadNewDefenseMode>(this, [this] {
        turrets_->Show();
        waveAnim_->Hide();
        // Without this the count of the last stage, say WAVE 4 / 5, would stand until the next
        // `ShowAnim`.
        CountWave(1);
    });
}

void DefenseModeUIController::UpdateTurretHealth(TurretType type, const HealthInfor& health) {
    Gauge& gauge = GaugeOf(type);
    // The exchange stores the new health on each call, flare or not, so the next call compares
    // with the latest value. A rise, such as the first fill from 0, is no hurt.
    const bool isHurt = health.curHealth < std::exchange(gauge.health, health.curHealth);
    // The gap runs from the last flare, not the last blow: after a flare at 10.0 seconds, a blow
    // at 10.5 is passed over and one at 10.9 flares again.
    if (isHurt && RealTime() - gauge.flaredAt >= kFlareGapSeconds) {
        gauge.flaredAt = RealTime();
        PlayFlare(*gauge.hurtFlare, theme::kEmber);
    }
    gauge.text->SetText(fmt::format("{} / {}", static_cast<int>(health.curHealth), health.maxHealth));
    gauge.bar->SlideToShare(health.Share(), kHealthSeconds);
    gauge.bar->object.Parent()->Get<Widget>().FadeTo(health.curHealth > 0 ? 1 : kFallenOpacity, kHealthSeconds);
}

void DefenseModeUIController::ChangeMainTurretAvt(std::string_view skin) {
    GaugeOf(TurretType::Center).portrait->SetSkin(skin);
}

void DefenseModeUIController::CountWave(int wave) {
    waveCount_->SetText(fmt::format("WAVE {} / {}", wave, kWavesInStage));
}

void DefenseModeUIController::ShowAnim(int wave) {
    CountWave(wave);
    waveTxt_->SetText(fmt::format("WAVE {}", wave));
    waveAnim_->Show();
    AudioManager::instance->PlayAudio("wave_horn");
}

}  // namespace ember

#include "battle/hud/pause_manager.h"

#include "battle/enemy/enemy_manager.h"
#include "battle/fighter/fight.h"
#include "battle/hero/player_manager.h"
#include "core/events/event_bus.h"
#include "core/pools/poolers.h"
#include "core/screen/elite_tag.h"
#include "core/screen/key_cap.h"
#include "core/services/manager_ads.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_query.h"

namespace ember {
namespace {

constexpr Vec2 kLegendCell{128, 64};
constexpr float kLegendMargin = 22, kLegendHeight = 92;
constexpr float kControlsFadeSeconds = 0.15f;

Place LegendPlace(int cells) {
    return Place::Bottom({0, -112}, {cells * kLegendCell.x + 2 * kLegendMargin, kLegendHeight});
}

/// A strip under the window that says what each key does.
Widget& AddKeyLegend(Host window, std::vector<PauseManager::KeyUse>& cells) {
    using enum Key;
    const std::pair<std::string_view, std::vector<Key>> uses[] = {
        {"Move", {Left, Right}}, {"Jump", {Space, Up}}, {"Attack", {A}},     {"Skills", {Q, W, E, R}},
        {"Spell", {F}},          {"Expert", {G}},       {"Swap hero", {Tab}}};
    constexpr Vec2 kCell = kLegendCell;
    Image& strip = AddPanel(window, "keyLegend", LegendPlace(std::ssize(uses)));
    Layout& row = AddLayout(strip, "uses", Place::Fill(), Flow::Row(0));
    for (const auto& [use, keys] : uses) {
        Widget& cell = AddWidget(row, "use", Place::Center({0, 0}, kCell));
        Layout& caps = AddLayout(cell, "keys", Place::TopBand(kCell.y / 2), Flow::Row(4));
        for (const Key key : keys) AddKeyCap(caps, key);
        AddText(cell, "name", Place::BottomBand(kCell.y / 2), use, theme::kLabel.Size(21).Tint(theme::kMuted));
        cells.push_back({&cell, keys});
    }
    return strip;
}

/// Leaves in the legend only what a button on the screen answers: a trial has no spell, no mastery and no partner.
void ShowUsesOnScreen(Widget& legend, std::span<const PauseManager::KeyUse> uses) {
    std::vector<Key> answered;
    for (const Widget* widget : VisibleWidgets()) {
        if (const auto* button = dynamic_cast<const Button*>(widget))
            std::ranges::copy(button->keys, std::back_inserter(answered));
    }
    int shown = 0;
    for (const auto& [cell, keys] : uses) {
        const bool isAnswered =
            std::ranges::any_of(keys, [&](Key key) { return std::ranges::count(answered, key) > 0; });
        cell->SetActive(isAnswered);
        shown += isAnswered;
    }
    legend.SetPlace(LegendPlace(shown));
}

}  // namespace

PauseManager::PauseManager(const Place& place) : Widget(place) {
    pauseBtn_ = AddIconButton(object, "pauseBtn", Place::TopRight({-20, -20}, {62, 60}), "ui/icons#pause");
    pauseBtn_->keys = {Key::Escape};
    pauseBtn_->onClick.Add(this, &PauseManager::Pause);

    pausePanel_ = AddPopup(object, "pausePanel", {520, 350}, "PAUSE");
    pausePanel_->closeBtn->Hide();
    keyLegend_ = AddKeyLegend(pausePanel_->window, keyUses_);
    const Host content = pausePanel_->content;
    stageText_ = AddText(content, "stageText", Place::TopBand(52, 8), "", theme::kHeading.Tint(theme::kMuted));
    eliteTag_ = AddEliteTag(*stageText_);

    ButtonVfx& btnResume = AddButton(content, "btnResume", Place::BottomBand(84, 96, 8), "RESUME", ButtonStyle::Gold);
    btnResume.keys = {Key::Escape};
    btnResume.onClick.Add(this, &PauseManager::Resume);

    constexpr Vec2 kHalfRow{216, 72};
    ButtonVfx& btnRestart = AddButton(content, "btnRestart", Place::BottomLeft({8, 8}, kHalfRow), "RESTART",
                                      ButtonStyle::Plain, "ui/icons#retry");
    btnRestart.keys = {Key::T};  // As on the result panels.
    btnRestart.onClick.Add(this, &PauseManager::Restart);
    ButtonVfx& btnMainMenu = AddButton(content, "btnMainMenu", Place::BottomRight({-8, 8}, kHalfRow), "HOME",
                                       ButtonStyle::Plain, "ui/icons#home");
    btnMainMenu.keys = {Key::H};
    btnMainMenu.onClick.Add(this, &PauseManager::ReturnMainMenu);
    // A fight can be played from the keyboard alone, so its pause can be left every way from there too.
    for (ButtonVfx* button : {&btnResume, &btnRestart, &btnMainMenu}) ShowFirstKey(*button);
}

void PauseManager::Update() {
    const bool isOpen = Fight::ins->IsOpen();
    pauseBtn_->SetActive(isOpen);
    // A player called away to another window comes back to a fight that waited.
    if (isOpen && World::Current().Use<Input>().LostFocus() && !pausePanel_->IsRunning()) Pause();
    // A hero's fall runs on real time, so the fight can be lost behind the panel.
    if (!isOpen && pausePanel_->IsRunning()) Resume();
}

void PauseManager::Pause() {
    if (!Fight::ins->IsOpen()) return;
    SetTimeScale(0);
    const IModeController& stage = Fight::ins->Controller();
    eliteTag_->Mark(stage.StageTitle(), stage.IsElite());
    const bool listsKeys = World::Current().Use<Input>().HasKeyboard();
    keyLegend_->SetActive(listsKeys);
    ShowUsesOnScreen(*keyLegend_, keyUses_);
    // The legend lies where the controls are; half-covered buttons peeking out around it would only clutter.
    if (listsKeys && controls_) controls_->FadeTo(0, kControlsFadeSeconds);
    pausePanel_->Show();
    ManagerAds::Ins->ShowBanner();
}

void PauseManager::Dismiss() {
    pausePanel_->Hide();
    // At once, since keys reach only the buttons that show.
    if (controls_) controls_->FadeTo(1, 0).Complete();
}

void PauseManager::Resume() {
    ManagerAds::Ins->HideBanner();
    Dismiss();
    SetTimeScale(1);
}

void PauseManager::Restart() {
    Resume();
    Fight::ins->End();
    PlayerManager::ins->SetUpExp();
    EnemyManager::ins->HideAllEnemy();
    EnemyObjPooler::ins->HideAll();
    Fight::ins->Controller().Restart();
}

void PauseManager::ReturnMainMenu() {
    Dismiss();
    PostEvent<EventID::OnShowMainMenu>();
    Fight::ins->Controller().OnLeftFromPause();
}

}  // namespace ember

/*
 * Runs the settings popup. Start binds the widgets, and a change then takes one path: write it to
 * the GameManager, pass it on to the audio or the event bus where needed, and redraw from the
 * saved values. OnEnable redraws everything, so the popup also picks up what changed while it was
 * closed.
 */
#include "menu/shell/setting_controller.h"

#include "core/events/event_bus.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/services/manager_ads.h"
#include "menu/shell/hero_looks.h"

namespace ember {
namespace {

constexpr float kSilencedOpacity = 0.4f;

}  // namespace

void SettingController::Start() {
    closeBtn->onClick.Set(this, &SettingController::ClosePopup);
    closeBtn2->onClick.Set(this, &SettingController::ClosePopup);
    rateBtn->onClick.Add(this, [] { ManagerAds::Ins->RateApp(); });
    moreBtn->onClick.Add(this, [] { ManagerAds::Ins->MoreGame(); });
    soundBtn->onClick.Add(this, &SettingController::ChangeSound);
    musicBtn->onClick.Add(this, &SettingController::ChangeMusic);
    for (int color = 0; color < std::ssize(colorBtns); ++color) {
        // The index is captured by value, so each button keeps its own; a reference would outlive
        // the loop variable.
        colorBtns[color]->onClick.Add(this, [=, this] { ChooseColor(color); });
    }
    musicSlider->onValueChanged.Add(this, &SettingController::OnMusicSliderChange);
    soundSlider->onValueChanged.Add(this, &SettingController::OnSoundSliderChange);
    iphoneXBtn->onClick.Add(this, &SettingController::ChangeIphoneX);
    normalPhoneBtn->onClick.Add(this, &SettingController::ChangeIphoneX);
}

void SettingController::ChangeSound() {
    // Only 1 counts as on: a stored 1 is switched off, and any other value is switched on.
    GameManager::ins->SetIsSoundOn(GameManager::ins->isSoundOn != 1);
    AudioManager::instance->SetSoundAudio(GameManager::ins->isSoundOn);
    ShowSwitches();
}

void SettingController::ChangeMusic() {
    GameManager::ins->SetIsMusicOn(GameManager::ins->isMusicOn != 1);
    AudioManager::instance->ChangeMusic();
    ShowSwitches();
}

void SettingController::OnSoundSliderChange(float value) {
    GameManager::ins->SetSoundValue(value);
    // Needed for a volume change too, because a slider reaching 0 swaps the icon although the
    // switch stays on.
    ShowSwitches();
}

void SettingController::OnMusicSliderChange(float value) {
    GameManager::ins->SetMusicValue(value);
    AudioManager::instance->ChangeMusicVolume();
    ShowSwitches();
}

void SettingController::ChooseColor(int color) {
    // Tapping the colour already in use neither writes the save nor redraws the figure.
    if (color == GameManager::ins->colorCharacter) return;
    GameManager::ins->SetColorCharacter(color);
    ShowColorCharater();
}

void SettingController::ChangeIphoneX() {
    GameManager::ins->SetIsIphoneX(!GameManager::ins->isIphoneX);
    ShowSwitches();
    // Posted last, so that listeners find the new setting already saved.
    PostEvent<EventID::OnChangeIphoneX>();
}

void SettingController::ShowInfor() {
    musicSlider->SetValue(GameManager::ins->musicValue);
    soundSlider->SetValue(GameManager::ins->soundValue);
    ShowSwitches();
    ShowColorCharater();
}

void SettingController::ShowSwitches() {
    const SaveState& save = *GameManager::ins;
    // A channel turned all the way down is as silent as one switched off, and looks it.
    const bool isMusicHeard = save.isMusicOn == 1 && save.musicValue > 0;
    const bool isSoundHeard = save.isSoundOn == 1 && save.soundValue > 0;
    musicBtn->icon->SetPicture(isMusicHeard ? "ui/icons#music_on" : "ui/icons#music_off");
    soundBtn->icon->SetPicture(isSoundHeard ? "ui/icons#sound_on" : "ui/icons#sound_off");
    // A silenced channel keeps its volume for when it is heard again, and its slider says it is not heard now.
    musicSlider->opacity = save.isMusicOn == 1 ? 1 : kSilencedOpacity;
    // Opacity follows the switch alone: switched on at volume 0, the icon is the off one but the
    // slider is not dimmed.
    soundSlider->opacity = save.isSoundOn == 1 ? 1 : kSilencedOpacity;
    iphoneXBtn->SetSelected(save.isIphoneX);
    normalPhoneBtn->SetSelected(!save.isIphoneX);
}

void SettingController::ShowColorCharater() {
    // A saved colour outside the button array makes `at` throw.
    selectedIm->MoveInto(colorBtns.at(GameManager::ins->colorCharacter));
    ShowHeroFigure(*characterSkele, GameManager::ins->HeroIn(HeroEquipState::MainHero)->type);
}

}  // namespace ember

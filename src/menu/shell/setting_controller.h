#pragma once

#include <array>

#include "core/screen/hero_skins.h"
#include "core/screen/widgets.h"

namespace ember {

/// The settings popup. It keeps nothing: every change goes straight to the save, and the popup is drawn from that.
class SettingController : public Component {
public:
    Ref<ButtonVfx> musicBtn, soundBtn, rateBtn, moreBtn, iphoneXBtn, normalPhoneBtn;
    Ref<Button> closeBtn, closeBtn2;
    std::array<Ref<ButtonVfx>, kHeroSkins.size()> colorBtns;
    Ref<Slider> musicSlider, soundSlider;
    Ref<Widget> selectedIm;
    Ref<Skeleton> characterSkele;

    void Start() override;
    void OnEnable() override { ShowInfor(); }

    void ClosePopup() { object.Hide(); }
    void ChangeSound();
    void ChangeMusic();
    void OnSoundSliderChange(float value);
    void OnMusicSliderChange(float value);
    void ChooseColor(int color);
    /// Either half of the notch option flips it.
    void ChangeIphoneX();

private:
    void ShowInfor();
    void ShowSwitches();
    void ShowColorCharater();
};

/// Hidden until shown.
SettingController& BuildSettings(Object& menu);

}  // namespace ember

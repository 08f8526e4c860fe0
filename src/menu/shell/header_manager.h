#pragma once

#include "core/save/save_views.h"
#include "core/screen/widgets.h"

namespace ember {

class Avatar;

/// The menu's top bar: the line-up, the main hero's level, the wallet, and the back and settings buttons.
class HeaderManager : public Component, public WalletView {
public:
    static inline Ref<HeaderManager> ins;

    Ref<ButtonVfx> addCoinBtn, addGemBtn, avatarBtn, settingBtn, backBtn;
    Ref<Avatar> mainHeroAvatar, supportHeroAvatar;
    Ref<Image> expBar;
    Ref<Text> heroNameTxt, heroLevelTxt, coinValueTxt, gemValueTxt;
    Ref<Object> settingPopup;

    void OnCreate() override { ins = this; }
    void OnEnable() override { ShowInfor(); }
    void Start() override;

    /// Shows the back button, with this as its only action.
    void SetBack(Action callBack);
    void HideBackBtn() { backBtn->Hide(); }
    void Setting() { settingPopup->Show(); }

    void ShowInfor();
    void ShowUpdatePlayer() { ShowInfor(); }
    void UpdateCoin() override;
    void UpdateGem() override;

    void ShowCoinPage() { ShowCurrencies(1); }
    void ShowGemPage() { ShowCurrencies(0); }

private:
    void ShowPlayer();
    void ShowCurrencies(float scrollPosition);
};

HeaderManager& BuildHeader(Object& menu);

}  // namespace ember

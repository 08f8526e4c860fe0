#pragma once

#include "core/screen/popup.h"

namespace ember {

class Flourish;

/// The popup that unlocks every hero at once.
class FullPackHeroController final : public Component {
public:
    explicit FullPackHeroController(Popup& popup);

    void OnEnable() override { ShowState(); }

private:
    void OnBuyComplete();
    void ShowState();

    Ref<Text> stateTxt_;
    Ref<ButtonVfx> buyBtn_, close2Btn_;
    Ref<Flourish> unlockFx_;
};

/// Answers the popup's object, which is hidden until shown.
Object& BuildFullHeroPopup(Object& menu);

}  // namespace ember

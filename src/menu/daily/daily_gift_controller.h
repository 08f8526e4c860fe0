#pragma once

#include "core/screen/widgets.h"

namespace ember {

class DailyGiftItemUI;
class Flourish;

/// The calendar of daily gifts, beside today's present and the button that opens it.
class DailyGiftController final : public Component {
public:
    static inline Ref<DailyGiftController> ins;

    std::vector<Ref<DailyGiftItemUI>> items;
    /// Once the popup has faded out.
    Action onClosed;

    explicit DailyGiftController(Popup& popup);

    void OnEnable() override { SetUp(); }

private:
    void SetUp();
    void Claim();
    void ShowClaimState();

    Ref<Text> dayTxt_, noteTxt_;
    Ref<Widget> present_;
    Ref<DailyGiftItemUI> showItem_;
    Ref<Flourish> claimFx_;
    Ref<ButtonVfx> btnClaim_;
};

Popup& BuildDailyGift(Object& menu);

}  // namespace ember

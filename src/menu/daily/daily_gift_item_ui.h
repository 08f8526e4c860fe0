#pragma once

#include "core/screen/widgets.h"

namespace ember {

class Avatar;
struct DailyData;

/// One day's gift on a card, in the calendar or, larger, as the gift just claimed.
class DailyGiftItemUI final : public Image {
public:
    static constexpr Vec2 kSize{140, 160};

    DailyGiftItemUI(const Place& place, std::string_view caption);

    void ShowDailyGiftItem(const DailyData& day, bool isGold);
    void SetTaken(bool isTaken) { taken_->SetActive(isTaken); }
    bool IsGold() const { return goldFrame_->object.ActiveSelf(); }

private:
    Ref<Image> glow_, itemIcon_, taken_, goldFrame_;
    Ref<Avatar> hero_;
    Ref<Text> captionTxt_, valueTxt_;
};

}  // namespace ember

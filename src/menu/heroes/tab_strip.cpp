#include "menu/heroes/tab_strip.h"

namespace ember {

constexpr float kSliderTime = 0.2f;
constexpr float kGap = 4;
constexpr float kHighlightTabs = 1.8f;  // The room that the name takes, in tabs.

TabStrip::TabStrip(const Place& place) : Widget(place) {
    slider_ = AddImage(object, "slider", Place::LeftBand(0), "ui/frames#gold");
    sliderTxt_ =
        AddText(slider_, "sliderTxt", Place::Fill(), "", theme::kLabel.Face(Font::BoldItalic).Tint(theme::kInk));
}

ButtonVfx& TabStrip::AddIconTab(std::string name, std::string_view icon, std::string label) {
    ButtonVfx& button = AddIconButton(object, std::move(name), Place::Left({0, 0}, {Size().y, Size().y}), icon);
    tabs_.push_back({button, std::move(label)});
    return button;
}

void TabStrip::Select(int chosen) {
    if (std::exchange(chosen_, chosen) == chosen) return;
    const float pitch = (Size().x + kGap) / (tabs_.size() + kHighlightTabs), opening = pitch * kHighlightTabs;
    for (int i = 0; i < std::ssize(tabs_); ++i) {
        ButtonVfx& button = *tabs_[i].button;
        button.SetSize({pitch - kGap, Size().y});
        button.SetStyle(i == chosen ? ButtonStyle::Bare : ButtonStyle::Dark);
        button.SlideTo({i * pitch + (i > chosen ? opening : 0), 0}, kSliderTime);
    }

    slider_->SetPlace(Place::LeftBand(pitch + opening - kGap, chosen * pitch));
    // It opens as the others make room, from the chosen tab alone.
    slider_->fillAmount = 1 / (1 + kHighlightTabs);
    opening_.Kill();
    opening_ = slider_->FillTo(1, kSliderTime);
    opening_.OnComplete([this] { sliderTxt_->Show(); });
    sliderTxt_->SetPlace(Place::Inset(pitch - 3 * kGap, 0, 3 * kGap, 0));
    sliderTxt_->SetText(tabs_[chosen].label);
    sliderTxt_->Hide();
}

}  // namespace ember

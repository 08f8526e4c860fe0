/*
 * Lays out a row of equal tabs and moves a single highlight, with the name inside it, to the
 * chosen one. AddIconTab just stores a tab at a provisional place, and Select gives the tabs their
 * real widths, so all tabs should be added before the first Select.
 */
#include "menu/heroes/tab_strip.h"

namespace ember {

constexpr float kSliderTime = 0.2f;
constexpr float kGap = 4;
constexpr float kIconShare = 0.2f;  // Of a tab's height, the margin around its icon alone.
constexpr float kNameHeight = 22;   // Under the icon of the chosen tab.

TabStrip::TabStrip(const Place& place) : Widget(place) {
    // Made before any tab, so that the highlight lies behind the icons.
    slider_ = AddImage(object, "slider", Place::LeftBand(0), "ui/frames#gold");
    sliderTxt_ = AddText(slider_, "sliderTxt", Place::BottomBand(kNameHeight, 3, 2), "",
                         theme::kCaption.Face(Font::BoldItalic).Tint(theme::kInk));
}

ButtonVfx& TabStrip::AddIconTab(std::string name, std::string_view icon, std::string label) {
    ButtonVfx& button = AddIconButton(object, std::move(name), Place::Left({0, 0}, {Size().y, Size().y}), icon);
    tabs_.push_back({button, std::move(label)});
    return button;
}

void TabStrip::Select(int chosen) {
    // Choosing the same tab again does not replay the fill. The starting value of -1 lets the
    // first Select(0) through.
    if (std::exchange(chosen_, chosen) == chosen) return;
    // There is one gap fewer than tabs, hence the added kGap: four tabs in 396 get a pitch of 100
    // and a width of 96, and the last ends at 300 + 96 = 396.
    const float pitch = (Size().x + kGap) / tabs_.size(), width = pitch - kGap, margin = Size().y * kIconShare;
    for (int i = 0; i < std::ssize(tabs_); ++i) {
        ButtonVfx& button = *tabs_[i].button;
        button.SetPlace(Place::Left({i * pitch, 0}, {width, Size().y}));
        button.SetStyle(i == chosen ? ButtonStyle::Bare : ButtonStyle::Dark);
        // The chosen icon makes room for the name, within the tab's own bounds.
        button.icon->SetPlace(i == chosen ? Place::Inset(margin, margin / 2, margin, kNameHeight + margin / 2)
                                          : Place::Fill(margin));
    }

    slider_->SetPlace(Place::LeftBand(width, chosen * pitch));
    slider_->fillAmount = 0;
    // A quick second choice would otherwise leave two tweens driving the same fill.
    opening_.Kill();
    opening_ = slider_->FillTo(1, kSliderTime);
    opening_.OnComplete([this] { sliderTxt_->Show(); });
    sliderTxt_->SetText(tabs_[chosen].label);
    sliderTxt_->Hide();
}

}  // namespace ember

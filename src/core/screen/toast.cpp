#include "core/screen/toast.h"

#include "core/screen/widgets.h"

namespace ember {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kStaySeconds = 2;
constexpr float kRise = 24;

}  // namespace

Toast::Toast(const Place& place, std::string_view text) : Widget(place) {
    band_ = AddImage(object, "band", Place::Fill(), theme::kWellFrame);
    AddOutline(band_, "outline", Place::Fill(-1), theme::kGold);
    label_ = AddText(band_, "toatseTxt", Place::Fill(8), text, theme::kLabel.Size(28));
}

void Toast::Announce(std::string_view text) {
    label_->SetText(text);
    Hide();
    Show();
}

void Toast::OnEnable() {
    Widget::OnEnable();
    CancelTimers();
    opacity = 1;
    band_->SetAnchoredPosition({0, -kRise});
    band_->SlideTo({0, 0}, kFadeSeconds).SetEase(Ease::OutBack);
    FadeTo(0, kFadeSeconds).SetDelay(kStaySeconds).OnComplete([this] { Hide(); });
}

Toast& AddToast(Host parent, std::string name, std::string_view text) {
    auto& toast = AddWidget<Toast>(parent, std::move(name), Place::Center({0, 150}, {620, 68}), text);
    toast.Hide();
    return toast;
}

}  // namespace ember

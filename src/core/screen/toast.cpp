#include "core/screen/toast.h"

#include <algorithm>

#include "core/screen/widgets.h"
#include "engine/ui/ui_query.h"

namespace ember {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kStaySeconds = 2;
constexpr float kRise = 24;
constexpr Vec2 kSize{620, 68};
/// Where the notice may stand, best first: a third of the way up, near the foot, the middle, below the middle.
constexpr float kSlotsY[] = {150, -290, 0, -150};

/// What the notice would hide: the words in view, unless a dimmed popup lies over them.
std::vector<Rect> Labels() {
    const std::vector<Widget*> widgets = VisibleWidgets();
    auto front = widgets.begin();
    for (auto it = widgets.begin(); it != widgets.end(); ++it) {
        if (dynamic_cast<const Popup*>(*it)) front = it;
    }
    std::vector<Rect> labels;
    for (auto it = front; it != widgets.end(); ++it) {
        const auto* text = dynamic_cast<const Text*>(*it);
        if (text && text->color.a > 0 && !text->GetText().empty()) labels.push_back(text->ScreenBounds());
    }
    return labels;
}

/// The first place where the notice covers no words, or the first place when there is none.
float FreeSlot() {
    const std::vector<Rect> labels = Labels();
    for (const float y : kSlotsY) {
        const Rect slot = Rect::Centered({0, y}, kSize);
        if (std::ranges::none_of(labels, [&](const Rect& label) { return label.Overlaps(slot); })) return y;
    }
    return kSlotsY[0];
}

}  // namespace

Toast::Toast(const Place& place, std::string_view text) : Widget(place) {
    band_ = AddImage(object, "band", Place::Fill(), theme::kWellFrame);
    AddOutline(band_, "outline", Place::Fill(-1), theme::kGold);
    label_ = AddText(band_, "toatseTxt", Place::Fill(8), text, theme::kLabel.Size(28));
}

void Toast::Announce(std::string_view text) {
    label_->SetText(text);
    Hide();
    SetAnchoredPosition({0, FreeSlot()});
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
    auto& toast = AddWidget<Toast>(parent, std::move(name), Place::Center({0, kSlotsY[0]}, kSize), text);
    toast.Hide();
    return toast;
}

}  // namespace ember

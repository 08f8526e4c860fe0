/*
 * Builds a popup from a dimmed full-size button and a centred window, and runs its opening and
 * closing. `OnEnable` restarts the opening on each show; `Close` fades the whole popup, hides it,
 * then calls back. `AddPopup` dresses the bare version with a frame, title and close button.
 */
#include "core/screen/popup.h"

#include "core/screen/widgets.h"

namespace ember {
namespace {

constexpr float kOpenSeconds = 0.24f;
constexpr float kOpeningScale = 0.86f;
constexpr float kOpeningOpacity = 0.2f;
constexpr Color kDim = theme::kInk.WithAlpha(0.78f);

}  // namespace

Popup::Popup(const Place& place, Vec2 windowSize) : Widget(place) {
    outsideBtn = AddWidget<Button>(object, "outsideBtn");
    outsideBtn->sinks = false;
    AddWidget<Image>(outsideBtn, "dim", Place::Fill(), kDim);
    window = AddPanel(object, "window", Place::Center({0, 0}, windowSize), {});
    content = AddWidget(window, "content");
}

void Popup::Close(float seconds, Action then) {
    // `interactable` doubles as the closing flag: the first call clears it, so a second returns
    // here and its `then` is dropped.
    if (!std::exchange(interactable, false)) return;
    FadeTo(0, seconds).OnComplete([this, then = std::move(then)] {
        Hide();
        if (then) then();
    });
}

void Popup::OnEnable() {
    Widget::OnEnable();
    // Undoes what `Close` left, a deaf widget at opacity 0, so that one popup can be shown again.
    interactable = true;
    // Only the dim fades in: a window that came in see-through would have all behind it drawn as well.
    FadeTo(1, 0).Complete();
    outsideBtn->opacity = kOpeningOpacity;
    outsideBtn->FadeTo(1, kOpenSeconds);
    window->object.SetLocalScale(kOpeningScale);
    // A popup reopened within 0.24 seconds could otherwise have two tweens pulling at its scale.
    opening_.Kill();
    opening_ = ScaleTo(window->object, {1, 1}, kOpenSeconds).SetEase(Ease::OutBack).SetRealTime();
}

Popup& AddPopup(Host parent, std::string name, Vec2 size, std::string_view title) {
    constexpr float kRim = 28, kTitleRoom = 56;
    auto& popup = AddWidget<Popup>(parent, std::move(name), Place::Fill(), size);
    popup.Hide();
    popup.window->SetPicture(theme::kWindowFrame);
    // The frame is opaque inside its rim, so what lies under the window need not be drawn.
    popup.window->opaqueInside = kRim;
    // At 1200 by 640 with a title this leaves 1144 by 556: 28 off each edge but the top, which
    // loses 56.
    popup.content->SetPlace(Place::Inset(kRim, title.empty() ? kRim : kTitleRoom, kRim, kRim));
    if (!title.empty()) {
        popup.title = AddBanner(popup.window, "title", Place::Top({0, 30}, {std::min(size.x - 130, 440.f), 72}), title);
    }
    popup.closeBtn = AddIconButton(popup.window, "closeBtn", Place::TopRight({16, 16}, {60, 60}), "ui/icons#close",
                                   ButtonStyle::Red);
    popup.closeBtn->keys = {Key::Escape};
    popup.closeBtn->onClick.Add(&popup, [&popup] { popup.Close(); });
    return popup;
}

}  // namespace ember

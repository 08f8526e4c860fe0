/*
 * Builds the stock pieces of a screen by adding widgets under a parent and setting the few fields
 * that make each kind differ. The composite builders nest these pieces and return the part that
 * callers go on to change. Badge and StarRow create their parts once, in the constructor, and
 * afterwards only switch, relabel or resize them.
 */
#include "core/screen/widgets.h"

namespace ember {

Text& AddText(Host parent, std::string name, const Place& place, std::string_view text, const LabelStyle& style) {
    return AddWidget<Text>(parent, std::move(name), place, text, style);
}

Image& AddImage(Host parent, std::string name, const Place& place, std::string_view picture, Color tint) {
    auto& image = AddWidget<Image>(parent, std::move(name), place, picture);
    image.color = tint;
    return image;
}

Image& AddPanel(Host parent, std::string name, const Place& place, std::string_view frame) {
    Image& panel = AddImage(parent, std::move(name), place, frame);
    panel.blocksTouches = true;
    return panel;
}

Image& AddOutline(Host parent, std::string name, const Place& place, Color tint) {
    Image& outline = AddImage(parent, std::move(name), place, theme::kOutlineFrame, tint);
    outline.hollow = true;
    return outline;
}

Image& AddWash(Host parent, std::string name, const Place& place, std::string_view picture, Color tint) {
    Image& wash = AddImage(parent, std::move(name), place, picture, tint);
    wash.fit = ImageFit::Stretch;
    return wash;
}

Text& AddBanner(Host parent, std::string name, const Place& place, std::string_view text) {
    // The ribbon takes a copy of the name, since the name itself is moved into the heading below.
    // At a ribbon height of 70 the insets are 35, 0, 35 and 10, and the lettering is size 35.
    Image& ribbon = AddImage(parent, name + "Banner", place, theme::kBannerFrame);
    const float height = ribbon.Size().y;
    return AddText(ribbon, std::move(name), Place::Inset(height / 2, 0, height / 2, height / 7), text,
                   theme::kHeading.Size(std::round(height / 2)));
}

Image& AddBar(Host parent, std::string name, const Place& place, Color tint) {
    Image& track = AddImage(parent, name + "Track", place, "ui/frames#track");
    // A sixth of the height, but at most 3: a track 12 high gets a rim of 2, one of 18 or more
    // gets 3.
    const float rim = std::min(track.Size().y / 6, 3.f);
    return AddImage(track, std::move(name), Place::Inset(rim * 1.5f, rim, rim * 1.5f, rim), "ui/frames#fill", tint);
}

Slider& AddSlider(Host parent, std::string name, const Place& place) {
    auto& slider = AddWidget<Slider>(parent, std::move(name), place);
    slider.fill = AddBar(slider, "fill", Place::Sized(slider.Size().x, 18), theme::kGold);
    slider.knob = AddImage(slider, "knob", Place::Sized(40, 44), "ui/frames#knob");
    return slider;
}

Layout& AddLayout(Host parent, std::string name, const Place& place, const Flow& flow) {
    return AddWidget<Layout>(parent, std::move(name), place, flow);
}

ScrollView& AddScrollView(Host parent, std::string name, const Place& place, const Flow& flow) {
    auto& view = AddWidget<ScrollView>(parent, std::move(name), place, flow);
    view.color = theme::kLilac;
    return view;
}

Badge::Badge(const Place& place) : Image(place, "ui/frames#pill") {
    label = AddText(object, "count", Place::Fill(4), "!", theme::kCaption);
}

void Badge::SetCount(int count) {
    constexpr int kMost = 99;
    constexpr float kPadding = 18;
    SetActive(count > 0);
    label->SetText(count > kMost ? "99+" : std::to_string(count));
    // The width follows the text but never falls below the height, so a short count keeps the disc
    // round and a long one stretches it.
    SetSize({std::max(Size().y, MeasureText(label->GetText(), theme::kCaption.letters) + kPadding), Size().y});
}

Badge& AddBadge(Host parent, std::string name) {
    auto& badge = AddWidget<Badge>(parent, std::move(name), Place::TopRight({10, 10}, {31, 31}));
    badge.Hide();
    return badge;
}

StarRow::StarRow(const Place& place, int count) : Widget(place) {
    const float pitch = Size().x / count;
    for (int i = 0; i < count; ++i) {
        // A row 150 wide with 3 stars has slots 50 wide at 0, 50 and 100.
        const Place slot = Place::Left({i * pitch, 0}, {pitch, Size().y});
        Image& socket = AddImage(object, "socket", slot, "ui/icons#star_empty");
        // The star is a child of its socket, so hiding the star leaves the empty socket in view.
        stars.emplace_back(AddImage(socket, "star", Place::Fill(), "ui/icons#star"));
    }
    SetLit(0);
}

void StarRow::SetLit(int count) {
    // A count below zero lights none, and one past the end lights them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < count);
}

}  // namespace ember

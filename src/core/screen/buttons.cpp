/*
 * Builds the game's buttons out of a background picture and child widgets for icon and text. The
 * `Add` functions create a `ButtonVfx` and fill it from outside, while `Tile` and `RoundButton`
 * add their children in their constructors. A style sets both the background and the colour of an
 * existing label, so the functions that colour a label by style call `SetStyle` after adding it.
 */
#include "core/screen/buttons.h"

#include "core/screen/key_cap.h"
#include "core/screen/widgets.h"
#include "core/services/audio_manager.h"

namespace ember {
namespace {

// What a style decides: the picture behind the button and the colour of its label. The last look
// has an empty picture name.
struct StyleLook {
    std::string_view slab;
    Color text;
};

/// In the order of `ButtonStyle`.
constexpr StyleLook kLooks[] = {{"ui/frames#violet", theme::kPaper}, {"ui/frames#gold", theme::kInk},
                                {"ui/frames#green", theme::kInk},    {"ui/frames#red", theme::kPaper},
                                {"ui/frames#blue", theme::kPaper},   {"ui/frames#grey", theme::kMuted},
                                {theme::kPanelFrame, theme::kPaper}, {{}, theme::kPaper}};

constexpr float kPadding = 12;

/// Fills a strip of a button with its label, after the icon if there is one.
void AddFace(ButtonVfx& button, const Place& strip, std::string_view text, std::string_view icon, LabelStyle style) {
    Widget& face = AddWidget(button, "face", strip);
    // Letters of size 30 give an icon 39 wide and a label that starts about 45 from the left.
    // Without an icon both are 0, and the label gets the whole strip.
    const float iconSize = icon.empty() ? 0 : style.letters.size * 1.3f;
    if (!icon.empty()) button.icon = AddImage(face, "icon", Place::Left({0, 0}, {iconSize, iconSize}), icon);
    button.label = AddText(face, "label", Place::Inset(iconSize * 1.15f, 0, 0, 0), text, style);
}

LabelStyle Lettering(float size) { return theme::kLabel.Face(Font::BoldItalic).Size(std::round(size)); }

}  // namespace

ButtonVfx::ButtonVfx(const Place& place, ButtonStyle style) : Button(place) { SetStyle(style); }

void ButtonVfx::SetStyle(ButtonStyle style) {
    style_ = style;
    // The style's number is the index, so a new `ButtonStyle` needs its row in `kLooks` at the
    // same position.
    const StyleLook& look = kLooks[static_cast<size_t>(style)];
    SetPicture(look.slab);
    // There is no label yet when the constructor calls this, and an icon button never gets one
    // here.
    if (label) label->color = look.text;
}

void ButtonVfx::Click() {
    // Without an audio manager the click still goes through, only silently.
    if (AudioManager::instance) AudioManager::instance->PlayAudio(type);
    Button::Click();
}

ButtonVfx& AddButton(Host parent, std::string name, const Place& place, std::string_view text, ButtonStyle style,
                     std::string_view icon) {
    auto& button = AddWidget<ButtonVfx>(parent, std::move(name), place);
    // The letters follow the button's height within limits: a height of 60 gives 25.8, rounded to
    // 26, while 40 is raised to 20 and 100 is held at 34.
    const float size = std::clamp(button.Size().y * 0.43f, 20.f, 34.f);
    AddFace(button, Place::Inset(kPadding, 0, kPadding, 2), text, icon, Lettering(size));
    button.SetStyle(style);
    return button;
}

ButtonVfx& AddIconButton(Host parent, std::string name, const Place& place, std::string_view icon, ButtonStyle style) {
    auto& button = AddWidget<ButtonVfx>(parent, std::move(name), place, style);
    // The margin is a fifth of the shorter side, so on a button of 100 by 80 it is 16.
    button.icon = AddImage(button, "icon", Place::Fill(std::min(button.Size().x, button.Size().y) * 0.2f), icon);
    return button;
}

ButtonVfx& AddMenuButton(Host parent, std::string name, const Place& place, std::string_view icon,
                         std::string_view caption) {
    constexpr float kCaptionHeight = 34;
    auto& button = AddWidget<ButtonVfx>(parent, std::move(name), place, ButtonStyle::Dark);
    // The bottom inset equals the height of the caption's band, which keeps the icon clear of the
    // text.
    button.icon = AddImage(button, "icon", Place::Inset(kPadding, 9, kPadding, kCaptionHeight), icon);
    button.label = AddText(button, "label", Place::BottomBand(kCaptionHeight, 2, 8), caption, theme::kCaption);
    return button;
}

ButtonVfx& AddPriceButton(Host parent, std::string name, const Place& place, std::string_view currencyIcon,
                          std::string_view price, std::string_view caption, ButtonStyle style) {
    // With no caption, the price is simply the text of an ordinary button.
    if (caption.empty()) return AddButton(parent, std::move(name), place, price, style, currencyIcon);

    constexpr float kCaptionHeight = 26;
    auto& button = AddWidget<ButtonVfx>(parent, std::move(name), place);
    AddFace(button, Place::Inset(2 * kPadding, kCaptionHeight, 2 * kPadding, 6), price, currencyIcon, Lettering(24));
    button.SetStyle(style);
    // Takes its tint from the label, so it must come after `SetStyle` has coloured that. `label`
    // remains the price, not the caption.
    AddText(button, "caption", Place::TopBand(kCaptionHeight, 4, kPadding), caption,
            theme::kCaption.Tint(button.label->color));
    return button;
}

ButtonVfx& AddTab(Host parent, std::string name, const Place& place, std::string_view text, std::string_view icon) {
    return AddButton(parent, std::move(name), place, text, ButtonStyle::Dark, icon);
}

Tile::Tile(const Place& place, std::string_view picture, std::string_view count) : ButtonVfx(place) {
    // Replaces the picture that the base constructor set for its default style. A later `SetStyle`
    // would in turn replace this frame.
    SetPicture(theme::kTileFrame);
    icon = AddImage(object, "icon", Place::Fill(Size().y * 0.13f), picture);
    label = AddText(object, "count", Place::BottomBand(26, 4, 10), count, theme::kOutlined.Size(20).Right());
    // The negative margin lets the halo reach 12 beyond the tile on each side. It stays hidden
    // until the tile is selected.
    selection = AddImage(object, "selection", Place::Fill(-12), "ui/frames#halo", theme::kGold);
    selection->Hide();
}

RoundButton::RoundButton(const Place& place, std::string_view picture, Color accent, std::vector<Key> boundKeys)
    : Button(place, "ui/frames#disc") {
    round = true;
    keys = std::move(boundKeys);
    const float diameter = Size().x;
    AddImage(object, "rim", Place::Fill(-3), "ui/frames#thick_ring", theme::kInk.WithAlpha(0.75f));
    icon = AddImage(object, "icon", Place::Fill(diameter * 0.18f), picture);
    coolDown = AddImage(object, "coolDown", Place::Fill(), "ui/frames#circle", theme::kInk.WithAlpha(0.66f));
    coolDown->fillMode = FillMode::Anticlockwise;
    // Starts with none of the shade drawn, so the button looks ready.
    coolDown->fillAmount = 0;
    ring = AddImage(object, "ring", Place::Fill(), "ui/frames#ring");
    coolDownText = AddText(coolDown, "coolDownText", Place::Fill(6), "", theme::kOutlined.Size(26));
    constexpr float kCapAngle = 140;
    // Half the diameter puts the key cap on the rim: 50 from the centre for a button 100 wide.
    ShowFirstKey(*this, Direction(kCapAngle) * diameter / 2.f);
    // Colours the ring as well as the disc, so it has to wait until `ring` exists.
    SetAccent(accent);
}

void RoundButton::SetAccent(Color accent) { color = ring->color = accent; }

}  // namespace ember

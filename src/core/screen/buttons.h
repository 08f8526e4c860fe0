#pragma once

#include "core/screen/theme.h"
#include "engine/ui/button.h"

namespace ember {

enum class AudioType;

/// Gold is for the one main action of a screen. `Bare` has no slab.
enum class ButtonStyle { Plain, Gold, Green, Red, Blue, Grey, Dark, Bare };

/// A menu button: a slab that sounds when clicked. `label` and `icon` are set by the builders that add them.
class ButtonVfx : public Button {
public:
    AudioType type{};  ///< `BtnClick` unless changed.
    Ref<Text> label;
    Ref<Image> icon;

    explicit ButtonVfx(const Place& place = Place::Fill(), ButtonStyle style = ButtonStyle::Bare);

    /// Changes the slab, and the label's colour to suit it.
    void SetStyle(ButtonStyle style);
    ButtonStyle Style() const { return style_; }
    /// For a tab: gold when chosen, dark when not.
    void SetSelected(bool selected) { SetStyle(selected ? ButtonStyle::Gold : ButtonStyle::Dark); }

    void Click() override;

private:
    ButtonStyle style_ = ButtonStyle::Bare;
};

/// A slab with capitals on it, after an icon if one is named.
ButtonVfx& AddButton(Host parent, std::string name, const Place& place, std::string_view text,
                     ButtonStyle style = ButtonStyle::Plain, std::string_view icon = {});

ButtonVfx& AddIconButton(Host parent, std::string name, const Place& place, std::string_view icon,
                         ButtonStyle style = ButtonStyle::Dark);

/// An icon above its caption, as in the home page's left column.
ButtonVfx& AddMenuButton(Host parent, std::string name, const Place& place, std::string_view icon,
                         std::string_view caption);

/// A currency's icon and the price, which is the `label`; under a small caption if there is one.
ButtonVfx& AddPriceButton(Host parent, std::string name, const Place& place, std::string_view currencyIcon,
                          std::string_view price, std::string_view caption = {},
                          ButtonStyle style = ButtonStyle::Green);

/// Not chosen until `SetSelected`.
ButtonVfx& AddTab(Host parent, std::string name, const Place& place, std::string_view text, std::string_view icon = {});

/// A square cell for an item or a reward: `icon`, a count in `label`, and a glowing frame while chosen.
class Tile : public ButtonVfx {
public:
    Ref<Image> selection;

    explicit Tile(const Place& place, std::string_view picture = {}, std::string_view count = {});
};

/// A silent battle button: a disc, tinted by `color`, with a ring and an icon. To a player with a keyboard it
/// shows the first of its `keys`.
class RoundButton : public Button {
public:
    Ref<Image> icon;
    Ref<Image> ring;
    /// A dark pie over the icon, empty until its `fillAmount` is set, and the number on it.
    Ref<Image> coolDown;
    Ref<Text> coolDownText;

    RoundButton(const Place& place, std::string_view picture, Color accent, std::vector<Key> boundKeys = {});

    void SetAccent(Color accent);
};

}  // namespace ember

#pragma once

#include "core/save/save_enums.h"
#include "core/screen/widgets.h"

namespace ember {

class UIController;

/// The middle of the home page: the main hero and how far each mode has got. While it is away, the land behind it is
/// dimmed for the page that took its place, and hidden once the shade covers it.
class HomePage : public Component {
public:
    /// The line under a mode's title, and the padlock over its picture.
    struct Card {
        Ref<Text> progress;
        Ref<Widget> lock;
    };

    Ref<Skeleton> hero;
    Ref<Skeleton> traveller;  ///< The same hero, on the campaign card's road.
    Ref<Widget> pageShade;
    Ref<Widget> land;
    Card campaign, boss, defense;

    void OnEnable() override;
    void OnDisable() override;
    /// Follows the save, which the popups over this page can change.
    void LateUpdate() override;

private:
    struct Look {
        HeroType hero;
        int color;

        bool operator==(const Look&) const = default;
    };

    std::optional<Look> shown_;
};

/// Builds `homePageUI` with its two columns and gives the shell their buttons.
void BuildHomePage(UIController& ui);

}  // namespace ember

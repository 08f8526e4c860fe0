#pragma once

#include <optional>
#include <vector>

#include "engine/platform/key.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ember {

/// A picture of a keyboard's key, as wide as its name needs, `offset` from the centre of its parent.
Image& AddKeyCap(Host parent, Key key, Vec2 offset = {0, 0});

/// Shows the key caps it holds only once the player has used a keyboard, and while what they are on can be pressed: to
/// one who touches, they would be noise.
class KeyCapsWhenTyping final : public Component {
public:
    std::vector<Ref<Image>> caps;

    void LateUpdate() override;
};

/// Puts `key` `offset` from the widget's centre, by default on its top left corner, for a player who has a keyboard.
void ShowKey(Widget& widget, Key key, std::optional<Vec2> offset = {});

/// `ShowKey` with the first of the button's `keys`.
void ShowFirstKey(Button& button, std::optional<Vec2> offset = {});

/// Has `key` alone press the button, and shows it.
void GiveKey(Button& button, Key key, std::optional<Vec2> offset = {});

}  // namespace ember

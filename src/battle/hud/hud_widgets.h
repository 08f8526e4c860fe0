#pragma once

#include "battle/hero/cool_down.h"
#include "core/screen/widgets.h"

namespace ember {

class Portrait;

/// A round button that shows a cool-down, and flares when that is over.
class CoolDownButton final : public RoundButton {
public:
    CoolDownButton(const Place& place, std::string_view picture, Color accent, std::vector<Key> boundKeys);

    void ShowCountDown(const CoolDown& wait);

private:
    Ref<Image> flare_;
    bool wasReady_ = true;
};

/// A health bar on which the part just lost lingers for a moment, so that the size of a hit can be read.
class HealthBar final : public Widget {
public:
    Ref<Image> fill;
    Ref<Image> reserve;  ///< Grey, behind the filling; empty unless set.

    HealthBar(const Place& place, Color tint);

    void Reset(float share);
    void SlideToShare(float share, float seconds);

private:
    Ref<Image> loss_;
    Ref<Image> sheen_;
};

/// A round portrait that fills `place`, without a rig yet, in a ring.
Portrait& AddFramedPortrait(Host parent, std::string name, const Place& place, Color backdrop, Color ring);

/// Plays a ring that grows out of its parent and fades.
Image& AddFlare(Host parent);
void PlayFlare(Image& flare, Color tint);

}  // namespace ember

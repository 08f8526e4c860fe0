#pragma once

#include "core/save/save_enums.h"
#include "core/screen/widgets.h"

namespace ember {

/// A hero on a crag before a pale moon, all in the hero's own colour. Figure and land grow with its height.
class HeroShowcase : public Image {
public:
    Ref<Skeleton> figure;

    /// `feet` is the share of the height that lies below the hero's feet, `stature` the share that the hero takes up.
    HeroShowcase(const Place& place, float feet, float stature);

    void ShowHero(HeroType hero);
    /// Where an effect that plays on the hero belongs: at the feet, in the figure's scale.
    Widget& Ground() const { return *ground_; }

    void OnEnable() override;
    /// Follows the colour skin, which the settings can change over any page.
    void Update() override;

protected:
    /// Lights the land in a colour that is no hero's.
    void SetTint(Color tint);

    Ref<Image> moon_;

private:
    void Light(Color accent);
    /// Sizes figure and land to the frame and to the hero's reach.
    void Fit();

    float stature_;
    Ref<Widget> ground_;
    Ref<Image> haze_, peaks_, crag_, edge_;
    std::optional<HeroType> shown_;
    int skin_ = 0;
};

}  // namespace ember

#pragma once

#include "core/save/save_enums.h"
#include "engine/ui/widget.h"

namespace ember {

class Portrait;
class Skeleton;

/// Stands the hero in its idle, wearing the player's colour skin.
void ShowHeroFigure(Skeleton& figure, HeroType hero);

/// A hero's face in a coloured ring.
class Avatar : public Widget {
public:
    Avatar(const Place& place, Color ring);

    void ShowHero(HeroType hero);

private:
    Ref<Portrait> portrait_;
};

}  // namespace ember

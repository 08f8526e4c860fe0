#pragma once

#include "core/save/save_enums.h"
#include "core/screen/widgets.h"

namespace ember {

class Flourish;
class HeroShowcase;

/// The summon popup: shows a locked hero, and unlocks it for its shards.
class ComponetHeroController final : public Component {
public:
    Ref<HeroShowcase> graphic;
    Ref<Text> heroNameTxt, hpTxt, dmgTxt, noteTxt;
    Ref<ButtonVfx> summonBtn, okBtn;
    Ref<Flourish> summonFx;

    Signal<> onSummoned;

    /// For a hero of whom `CanSummon` holds.
    void SetUp(HeroType hero);
    void Summon();

private:
    HeroType curType_{};
};

ComponetHeroController& AddSummonPopup(Host page);

}  // namespace ember

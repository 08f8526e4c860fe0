#pragma once

#include "core/save/save_enums.h"
#include "core/screen/widgets.h"

namespace ember {

class ExpertUpgradeUI;

/// The overview's Expert tab: a hero's mastery level beside the next, which is bought with kills.
class ExpertControllerUI final : public Component {
public:
    /// One mastery level with its emblem and its bonus.
    struct Level {
        Ref<Widget> group;
        Ref<Skeleton> emblem;
        Ref<Image> e0;  ///< Stands in for the emblem at level 0.
        Ref<Text> levelTxt, addDamageTxt;
    };

    Level cur, next;
    Ref<Widget> nextExpertObj;  ///< All that is hidden at the last level.
    Ref<Image> foreIm;
    Ref<Text> enemiesKill;
    Ref<ButtonVfx> expertBtn;
    Ref<ExpertUpgradeUI> upgradeUI;

    void SetUp(HeroType hero);
    void UpgradeExpert();

private:
    HeroType hero_{};
};

ExpertControllerUI& AddExpertPanel(Host parent);

}  // namespace ember

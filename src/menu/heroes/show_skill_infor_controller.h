#pragma once

#include "core/save/save_enums.h"
#include "core/screen/widgets.h"

namespace ember {

/// The overview's Infor tab: a hero's four skills, and what the chosen one does.
class ShowSkillInforController final : public Component {
public:
    std::vector<Ref<ButtonVfx>> skillBtns;
    Ref<Image> vienGO;  ///< The highlight on the chosen skill.
    Ref<Text> skillNameTxt, coolDownTxt, skillInforTxt;

    void SetUp(HeroType hero);
    /// Counted from 0.
    void ShowSkill(int skill);

private:
    HeroType curType_{};
};

ShowSkillInforController& AddSkillInforPanel(Host parent);

}  // namespace ember

/*
 * Builds a panel with a row of skill buttons over a text page, and fills it for one hero at a
 * time. SetUp has to come first: it stores the hero whose names, cooldowns and descriptions
 * ShowSkill looks up on each click. Both walk the buttons by the index that the builder gave them,
 * so the order of skillBtns must match the order of the skills in the tables.
 */
#include "menu/heroes/show_skill_infor_controller.h"

#include <fmt/core.h>

#include "core/tables/data_config.h"
#include "engine/anim/rig.h"
#include "menu/common/price.h"
#include "menu/heroes/progress_rules.h"

namespace ember {

void ShowSkillInforController::SetUp(HeroType hero) {
    curType_ = hero;
    const Color accent = Rig::Get(DataConfig::Ins->evolveData.Of(hero).skeleton).Accent();
    for (int skill = 0; skill < kSkillCount; ++skill) {
        skillBtns[skill]->icon->SetPicture(DataConfig::Ins->tables.Hero(hero).infor.skillIcons.at(skill));
        skillBtns[skill]->color = accent;
    }
    // A new hero starts at the first skill, which also replaces the texts left from the hero
    // before.
    ShowSkill(0);
}

void ShowSkillInforController::ShowSkill(int skill) {
    const PlayerInfor& hero = DataConfig::Ins->tables.Hero(curType_).infor;
    // One highlight serves all the buttons by moving into the chosen one, so none has to be
    // switched off.
    vienGO->MoveInto(skillBtns[skill]);
    skillNameTxt->SetText(hero.skillNames.at(skill));
    coolDownTxt->SetText(fmt::format("Cooldown {} s", NumberText(hero.CoolDown(skill))));
    skillInforTxt->SetText(SkillDescription(hero, skill));
}

ShowSkillInforController& AddSkillInforPanel(Host parent) {
    constexpr float kButtonSize = 104, kPitch = 122;
    Widget& panel = AddWidget(parent, "skillShowGO");
    auto& skills = panel.object.Add<ShowSkillInforController>();
    AddText(panel, "heading", Place::TopBand(44, 12), "SKILLS", theme::kHeading);
    for (int skill = 0; skill < kSkillCount; ++skill) {
        // Centres the row on the panel: four skills stand at -183, -61, 61 and 183, with 18
        // between buttons. The 2.f matters, since 3 / 2 in whole numbers would give 1 and push the
        // row aside.
        const Place place = Place::Top({(skill - (kSkillCount - 1) / 2.f) * kPitch, -74}, {kButtonSize, kButtonSize});
        ButtonVfx& button = AddIconButton(panel, fmt::format("skill{}Btn", skill + 1), place, {});
        button.SetPicture("ui/frames#disc");
        // The index is captured by value, because the loop's variable is gone by the time of a
        // click.
        button.onClick.Add(&skills, [&skills, skill] { skills.ShowSkill(skill); });
        AddImage(button, "ring", Place::Fill(), "ui/frames#ring", theme::kLilac);
        skills.skillBtns.emplace_back(button);
    }
    // Needs the loop above to have run, as the highlight starts inside the first button.
    skills.vienGO = AddImage(skills.skillBtns.front(), "vienGO", Place::Fill(-5), "ui/frames#thick_ring", theme::kGold);

    Image& page = AddImage(panel, "page", Place::Inset(18, 202, 18, 18), theme::kWellFrame);
    skills.skillNameTxt = AddText(page, "skillNameTxt", Place::TopBand(48, 16, 24), "",
                                  theme::kHeading.Size(36).Tint(theme::kGold).Left());
    skills.coolDownTxt =
        AddText(page, "coolDownTxt", Place::TopBand(28, 64, 24), "", theme::kLabel.Size(21).Tint(theme::kMuted).Left());
    AddWash(page, "rule", Place::TopBand(2, 102, 24), "ui/frames#fade", theme::kEdge);
    skills.skillInforTxt = AddText(page, "skillInforTxt", Place::Inset(24, 118, 24, 16), "", theme::kBody.Size(26));
    return skills;
}

}  // namespace ember

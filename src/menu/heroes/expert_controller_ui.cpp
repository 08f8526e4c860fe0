/*
 * Shows two neighbouring mastery levels side by side and trades kills for the next one. SetUp
 * redraws the panel from the save, and UpgradeExpert changes the save, calls SetUp again and hands
 * the new level to the celebration popup. Level 0 has no table entry, so levels count from 1 while
 * the table counts from 0. The popup behind upgradeUI has to be set by whoever builds the page,
 * before the first upgrade.
 */
#include "menu/heroes/expert_controller_ui.h"

#include <fmt/core.h>

#include "battle/hero/thong_thao_item.h"
#include "core/save/game_manager.h"
#include "core/tables/data_config.h"
#include "engine/anim/skeleton.h"
#include "menu/common/price.h"
#include "menu/heroes/expert_upgrade_ui.h"
#include "menu/heroes/progress_rules.h"

namespace ember {
namespace {

constexpr float kLevelX = 134, kLevelY = 46;

// Fills one card. Level 0 gets the plain shield and a bonus of 0%, while level 3 reads entry 2,
// and an addDamage of 0.15 there shows as 15%.
void ShowLevel(const ExpertControllerUI::Level& view, int level) {
    const ThongThao* entry = level > 0 ? &DataConfig::Ins->expertData.data.at(level - 1) : nullptr;
    view.levelTxt->SetText(fmt::format("E{}", level));
    view.addDamageTxt->SetText("+" + Highlighted(NumberText(entry ? entry->addDamage * 100 : 0) + "% ") + "damage");
    view.e0->SetActive(!entry);
    view.emblem->object.SetActive(entry != nullptr);
    // The emblem is hidden at level 0, and there is no entry to take a rig from.
    if (!entry) return;
    view.emblem->SetRig(entry->skeleton);
    view.emblem->SetAnimation(0, ThongThaoItem::kLoop, true);
}

ExpertControllerUI::Level AddLevel(Host parent, std::string name, float x) {
    Image& card = AddImage(parent, std::move(name), Place::Center({x, kLevelY}, {220, 254}), theme::kWellFrame);
    const Place emblem = Place::Center({0, 36}, {104, 104});
    AddImage(card, "glow", Place::Center(emblem.offset, {200, 200}), "ui/frames#glow", theme::kEdge);
    return {card, AddFigure(card, "emblem", emblem, 1), AddImage(card, "e0", emblem, "ui/icons#shield", theme::kEdge),
            AddText(card, "levelTxt", Place::BottomBand(40, 40), "", theme::kHeading.Tint(theme::kGold)),
            AddText(card, "addDamageTxt", Place::BottomBand(28, 12), "", theme::kLabel.Size(22))};
}

}  // namespace

void ExpertControllerUI::SetUp(HeroType hero) {
    hero_ = hero;
    const PlayerHeroInfor& record = GameManager::ins->Hero(hero);
    const std::vector<ThongThao>& levels = DataConfig::Ins->expertData.data;
    // With 5 entries, level 5 is the last. Past this test, level + 1 is sure to have an entry.
    const bool isMaxed = record.thongThaoLevel >= std::ssize(levels);
    ShowLevel(cur, record.thongThaoLevel);
    // With no next level to stand beside, the card moves to the middle. It is placed anew at each
    // call, as another hero may not be maxed.
    cur.group->SetAnchoredPosition({isMaxed ? 0 : -kLevelX, kLevelY});
    nextExpertObj->SetActive(!isMaxed);
    if (isMaxed) return cur.levelTxt->SetText("Maxed");

    ShowLevel(next, record.thongThaoLevel + 1);
    // Indexing with the current level gives the next level's entry: at level 2, index 2 holds the
    // price of E3.
    const int cost = levels[record.thongThaoLevel].enemyKillToGet;
    enemiesKill->SetText(fmt::format("{} / {}", record.enemyKill, cost));
    foreIm->fillAmount = Clamp01(static_cast<float>(record.enemyKill) / cost);
    // Dimming is just a look and the button still takes clicks, so UpgradeExpert has its own way
    // out.
    expertBtn->opacity = record.enemyKill >= cost ? 1 : kDimmed;
}

void ExpertControllerUI::UpgradeExpert() {
    // An empty result means no upgrade is to be had, and then nothing is saved or celebrated.
    const auto hero = WithNextMastery(GameManager::ins->Hero(hero_), DataConfig::Ins->expertData);
    if (!hero) return;
    GameManager::ins->ChangeHeroInfor(*hero);
    // SetUp reads the save, so it has to follow the change above or it would draw the old level.
    SetUp(hero_);
    upgradeUI->SetUp(hero->thongThaoLevel);
}

ExpertControllerUI& AddExpertPanel(Host parent) {
    Widget& panel = AddWidget(parent, "expertPanel", Place::Sized(510, 530));
    auto& expert = panel.object.Add<ExpertControllerUI>();
    AddText(panel, "heading", Place::TopBand(44, 10), "EXPERT", theme::kHeading);
    AddText(panel, "advice", Place::TopBand(26, 52), "Kills earn an emblem. Raise it in battle to hit harder",
            theme::kCaption.Tint(theme::kMuted));
    expert.cur = AddLevel(panel, "curExpert", -kLevelX);

    Widget& upgrade = AddWidget(panel, "nextExpertObj");
    // The next card, the arrow, the kill bar and the button are all children of this widget, so
    // SetUp hides them with one call at the last level.
    expert.nextExpertObj = upgrade;
    expert.next = AddLevel(upgrade, "nextExpert", kLevelX);
    AddImage(upgrade, "nextIm", Place::Center({0, kLevelY}, {34, 34}), "ui/icons#right", theme::kGold);
    AddImage(upgrade, "skull", Place::Bottom({-218, 114}, {42, 42}), "ui/icons#skull");
    const Place bar = Place::Bottom({26, 118}, {430, 34});
    expert.foreIm = AddBar(upgrade, "foreIm", bar, theme::kEmber);
    expert.enemiesKill = AddText(upgrade, "enemiesKill", bar, "", theme::kOutlined.Size(22));
    expert.expertBtn = AddButton(upgrade, "expertBtn", Place::Bottom({0, 18}, {250, 66}), "UPGRADE", ButtonStyle::Gold);
    expert.expertBtn->onClick.Add(&expert, &ExpertControllerUI::UpgradeExpert);
    return expert;
}

}  // namespace ember

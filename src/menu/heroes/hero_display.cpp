/*
 * Redraws the panel from the save and keeps no copy of it, so Redraw has to be called after a
 * change. The combat figures count from their old values to the new, while the rest is replaced at
 * once.
 */
#include "menu/heroes/hero_display.h"

#include <fmt/core.h>

#include "battle/hero/hero_rules.h"
#include "core/save/game_manager.h"
#include "core/tables/data_config.h"
#include "menu/common/hero_showcase.h"
#include "menu/common/price.h"
#include "menu/gear/inventory_item_ui.h"
#include "menu/heroes/counting_text.h"
#include "menu/heroes/progress_rules.h"

namespace ember {

// Keeps a sliver of the bar visible: a share of 0 is drawn as 0.01.
constexpr float kLeastExpShown = 0.01f;

void HeroDisplay::Redraw() {
    const GameManager& save = *GameManager::ins;
    // There must be a main hero, as the pointer is followed at once. The support hero may be
    // missing.
    const PlayerHeroInfor& hero = *save.HeroIn(HeroEquipState::MainHero);
    ShowHeroData(hero);
    for (const InvenItemType kind : EnumValues<InvenItemType>()) {
        slots[static_cast<size_t>(kind)]->SetUp(save.OwnedItem(hero.Slot(kind)));
    }
    ShowSupCharacter(save.HeroIn(HeroEquipState::SupportHero));
    CheckEvolve(hero);
}

void HeroDisplay::ShowHeroData(const PlayerHeroInfor& hero) {
    const Tables& tables = DataConfig::Ins->tables;
    mainCharacter->ShowHero(hero.type);
    mainHeroName->SetText(hero.heroName);
    stars->SetLit(hero.evolveLevel);
    levelTxt->SetText(fmt::format("LVL {}", hero.level));
    // A hero who cannot gain a level now gets a full bar in place of a share.
    expSlider->fillAmount =
        CheckCanUpLevel(hero, tables.evolveData) ? std::max(ExperienceShare(hero, tables), kLeastExpShown) : 1;

    const PlayerInfor stats = GetPlayerData(hero, GameManager::ins->playerItemInfors, tables).infor;
    hpInforTxt->CountTo(stats.hp);
    dmgInforTxt->CountTo(stats.damage);
    critInforTxt->CountTo(stats.crit);
    critDmgInforTxt->CountTo(stats.critDamage);
}

void HeroDisplay::ShowSupCharacter(const PlayerHeroInfor* hero) {
    changeBtn->label->SetText(hero ? "CHANGE" : "ADD");
    supCharacter->SetActive(hero != nullptr);
    if (!hero) return;
    supCharacter->ShowHero(hero->type);
    supportHeroName->SetText(hero->heroName);
}

// Three cases: no further star, ready, or the count so far, such as 12/20. With shards enough but
// other needs unmet, the button can read 25/20 and stay dimmed, and the hint below names the
// level.
void HeroDisplay::CheckEvolve(const PlayerHeroInfor& hero) {
    const PlayerEvolveData& table = DataConfig::Ins->evolveData;
    const auto needs = NextEvolve(hero, table);
    const int shards = GameManager::ins->GetCountOtherItem(table.Of(hero.type).shardType);
    const bool isReady = needs && needs->AreMet(hero, shards);
    evolveBtn->SetStyle(isReady ? ButtonStyle::Green : ButtonStyle::Plain);
    evolveBtn->opacity = isReady ? 1 : kDimmed;
    evolveBtn->label->SetText(!needs    ? "EVOLVE MAX LEVEL!"
                              : isReady ? "EVOLVE"
                                        : fmt::format("EVOLVE\n{}/{}", shards, needs->shards));
    evolveHintTxt->SetText(needs ? fmt::format("Next star: LVL {} and {} shards", needs->level, needs->shards) : "");
}

}  // namespace ember

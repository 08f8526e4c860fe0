// The overview's Other tab, levelling and evolving.

#include <fmt/core.h>

#include "battle/hero/hero_rules.h"
#include "core/pools/ui_item_type.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/tables/data_config.h"
#include "engine/anim/skeleton.h"
#include "menu/common/cell_list.h"
#include "menu/common/flourish.h"
#include "menu/common/hero_showcase.h"
#include "menu/common/price.h"
#include "menu/heroes/common_shard_controller.h"
#include "menu/heroes/componet_hero_controller.h"
#include "menu/heroes/hero_display.h"
#include "menu/heroes/other_item_ui.h"
#include "menu/heroes/overview_controller.h"
#include "menu/heroes/progress_rules.h"

namespace ember {
namespace {

constexpr float kEvolveFlashSeconds = 0.5f, kStarPopSeconds = 0.5f;

struct ItemWords {
    std::string name, use;
};

// Tests for a hero's shard first, then for a random one, and describes whatever is left as an
// experience card. Another kind of item would need its own case before the last line.
ItemWords Describe(OtherItemType type) {
    const PlayerEvolveData& table = DataConfig::Ins->evolveData;
    std::string name = ItemName(type, table);
    if (const auto hero = table.HeroOfShard(type)) {
        const bool isOwned = GameManager::ins->Hero(*hero).isUnlock;
        return {std::move(name), isOwned ? "Spent on evolving this hero"
                                         : fmt::format("Gather {} to summon this hero", kShardsToSummon)};
    }
    if (type == OtherItemType::RandomShard) return {std::move(name), "Turns into a hero's shard"};
    return {std::move(name), "Experience " + Highlighted(fmt::format("+{}", DataConfig::Ins->expCardValue))};
}

// A hero's shards can be used here while that hero is locked and 50 of them are held; once the
// hero is owned they go to Evolve instead. Any other item needs a count of at least one.
bool CanUse(OtherItemType type) {
    const PlayerEvolveData& table = DataConfig::Ins->evolveData;
    return table.HeroOfShard(type) ? CanSummon(type, *GameManager::ins, table)
                                   : GameManager::ins->GetCountOtherItem(type) > 0;
}

}  // namespace

void OverviewController::ShowOtherItem(Listing listing) {
    // A copy, so dropping the empty stacks leaves the save alone.
    std::vector held = GameManager::ins->playerOtherItem;
    std::erase_if(held, [](const PlayerOtherItemInfor& item) { return item.count == 0; });
    // A stack used up hands the choice on to the first one left, so USE still has something to act on.
    if (!held.empty() && std::ranges::find(held, otherSelectedType_, &PlayerOtherItemInfor::type) == held.end())
        otherSelectedType_ = held.front().type;
    const auto dress = [this, held](Object& listed, int index) {
        auto& cell = listed.Get<OtherItemUI>();
        cell.SetUp(held[index].type);
        cell.label->SetText(fmt::format("x{}", held[index].count));
        cell.selection->SetActive(cell.Type() == otherSelectedType_);
        cell.onClick.Set(this, [this, &cell] {
            otherSelectedType_ = cell.Type();
            ShowOtherSelection();
        });
    };
    content->SetEmptyHint("No cards or shards yet.\nFights, chests and quests give them.", "items/loot#exp_card");
    if (listing == Listing::AtOnce) {
        content->Rebuild(UiItemType::OtherItem, std::ssize(held), dress);
    } else {
        content->Deal(UiItemType::OtherItem, std::ssize(held), dress);
    }
    // Needed after either way of listing, because `dress` marks the cells but does not fill the
    // footer.
    ShowOtherSelection();
}

void OverviewController::ShowOtherSelection() {
    for (OtherItemUI* cell : content->Cells<OtherItemUI>()) {
        cell->selection->SetActive(cell->Type() == otherSelectedType_);
    }
    // With no items left, otherSelectedType_ still names the last choice, so the count decides
    // whether there is anything to describe.
    const bool isHeld = GameManager::ins->GetCountOtherItem(otherSelectedType_) > 0;
    const ItemWords words = isHeld ? Describe(otherSelectedType_) : ItemWords{};
    itemNameTxt->SetText(words.name);
    itemInforTxt->SetText(words.use);
    useBtn->opacity = CanUse(otherSelectedType_) ? 1 : kDimmed;
}

void OverviewController::UseOtherItem() {
    // Dimming does not stop a press, so the same test is made again here.
    if (!CanUse(otherSelectedType_)) return;
    switch (otherSelectedType_) {
        case OtherItemType::Exp: return UseExp();
        case OtherItemType::RandomShard: return commonShardPanel->Open();
        // Whatever reaches this case is taken for a hero's shard, and HeroOfShard is dereferenced
        // on that ground. A new usable item that is no shard needs its own case above.
        default: return componentShard->SetUp(*DataConfig::Ins->evolveData.HeroOfShard(otherSelectedType_));
    }
}

void OverviewController::UseExp() {
    const Tables& tables = DataConfig::Ins->tables;
    PlayerHeroInfor hero = SelectedHero();
    // Tested before anything is spent, so a hero at the top level of its evolve step keeps the
    // card.
    if (!CheckCanUpLevel(hero, tables.evolveData)) return DataConfig::Toatse("Evolve to up level hero!");

    // The experience goes into the copy, which is stored below. The second argument of
    // UpdateOtherItemValue is a change, not a new count, hence the -1 there.
    const int levelsGained = AddExperience(hero, tables.expCardValue, tables);
    GameManager::ins->UpdateOtherItemValue(OtherItemType::Exp, -1);
    GameManager::ins->ChangeHeroInfor(hero);
    Redraw();
    display->mainCharacter->figure->Flash(theme::kBlue);
    // The level-up effect is kept for a card that really raised the level; one that just added
    // experience gets a sound.
    if (levelsGained > 0) {
        display->upLevelFX->Play();
    } else {
        AudioManager::instance->PlayAudio("claim");
    }
}

void OverviewController::Evolve() {
    const PlayerEvolveData& table = DataConfig::Ins->evolveData;
    // A copy, because the old evolveLevel is still wanted after the save has moved on.
    const PlayerHeroInfor hero = SelectedHero();
    const OtherItemType shardType = table.Of(hero.type).shardType;
    const auto needs = NextEvolve(hero, table);
    // There are no needs at the last step, so that is tested before they are read.
    if (!needs || !needs->AreMet(hero, GameManager::ins->GetCountOtherItem(shardType))) return;

    GameManager::ins->UpdateOtherItemValue(shardType, -needs->shards);
    GameManager::ins->ChangeHeroInfor(Evolved(hero));
    Redraw();
    AudioManager::instance->PlayAudio(AudioType::upgrade_completed);
    display->upgradeFX->Play();
    display->mainCharacter->figure->Flash(theme::kGold, kEvolveFlashSeconds);
    // The old level is the index of the star just earned. Going from 2 to 3 pops stars.at(2), the
    // third one.
    PopIn(*display->stars->stars.at(hero.evolveLevel), kStarPopSeconds);
}

}  // namespace ember

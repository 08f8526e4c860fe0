/*
 * Runs the spells screen around one current type. ShowDescription stores it and redraws the
 * description, the action and the cards. BuySpell and EquipSpell save a changed list and go
 * through ShowDescription again, so the screen follows the save. `items` must hold a card for
 * every SpellType before the first description is shown.
 */
#include "menu/spells/spell_controller.h"

#include <fmt/core.h>

#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "core/tables/data_config.h"
#include "menu/common/flourish.h"
#include "menu/common/price.h"
#include "menu/spells/spell_rules.h"

namespace ember {
namespace {

struct StateLook {
    std::string_view text;
    Color color;
};

/// In the order of `SpellEquipState`.
constexpr StateLook kStateLooks[] = {{"LOCKED", theme::kLilac}, {"OWNED", theme::kGold}, {"EQUIPPED", theme::kGreen}};

// Records are found by the enum's number, so a list too short for the type makes `at` throw.
SpellEquipState StateOf(SpellType type) { return GameManager::ins->playerSpell.at(static_cast<size_t>(type)).state; }

Price PriceOf(const SpellInfor& spell) { return {spell.unlockCost, spell.prizeType}; }

}  // namespace

void SpellController::ShowDescription(SpellType type) {
    curType_ = type;
    const SpellInfor& spell = DataConfig::Ins->spellData.Of(type);
    // Drawn as owned whatever the real state, so the large medallion carries neither lock nor
    // check.
    descriptionSpell->SetUp(type, SpellEquipState::Unlock);
    spellNameDesTxt->SetText(spell.spellName);
    coolDownTxt->SetText(fmt::format("Cooldown {} s", NumberText(spell.coolDownTime)));
    descriptionTxt->SetText(spell.engDescription);

    const SpellEquipState state = StateOf(type);
    // Each state turns on exactly one of these three, which share one place on the page.
    buyBtn->SetActive(state == SpellEquipState::Lock);
    useBtn->SetActive(state == SpellEquipState::Unlock);
    equippedTxt->SetActive(state == SpellEquipState::Equip);
    ShowPrice(*buyBtn, PriceOf(spell));
    ShowCards();
}

void SpellController::BuySpell() {
    // A payment that fails ends here, before the spell list is touched.
    if (!TryPay(PriceOf(DataConfig::Ins->spellData.Of(curType_)))) return;
    GameManager::ins->SetPlayerSpell(WithBought(GameManager::ins->playerSpell, curType_));
    AudioManager::instance->PlayAudio("unlock");
    spellFx->Play();
    // WithBought may have equipped the spell as well, so the action is chosen afresh from the
    // saved state.
    ShowDescription(curType_);
}

void SpellController::EquipSpell() {
    GameManager::ins->SetPlayerSpell(WithEquipped(GameManager::ins->playerSpell, curType_));
    AudioManager::instance->PlayAudio("buff");
    ShowDescription(curType_);
}

void SpellController::ShowCards() {
    for (const SpellType type : EnumValues<SpellType>()) {
        const Card& card = items[static_cast<size_t>(type)];
        const StateLook& look = kStateLooks[static_cast<size_t>(StateOf(type))];
        card.medallion->SetUp(type, StateOf(type));
        card.medallion->SetChosen(type == curType_);
        card.selection->SetActive(type == curType_);
        card.nameTxt->SetText(DataConfig::Ins->spellData.Of(type).spellName);
        card.stateTxt->SetText(look.text);
        card.stateTxt->color = look.color;
    }
}

}  // namespace ember

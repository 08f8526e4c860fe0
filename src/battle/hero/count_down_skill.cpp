/*
 * Runs the waits of the skills, the spell and the mastery, and refuses a spell or mastery that is
 * still waiting. Two events bring in the hero on the field through `TakeHero`: a change of player
 * clears both sets of skill waits, a swap exchanges them. `Update` then ticks them all and tells
 * the driver of each skill that has just become ready.
 */
#include "battle/hero/count_down_skill.h"

#include <algorithm>

#include "battle/hero/input_manager.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_play_animation.h"
#include "battle/hero/spells.h"
#include "core/events/event_bus.h"
#include "core/save/game_manager.h"
#include "core/tables/tables.h"

namespace ember {

void CountDownSkill::OnCreate() {
    RegisterListener<EventID::OnChangePlayer>(this, [this] {
        skills_ = benched_ = {};
        TakeHero();
    });
    RegisterListener<EventID::OnSwapHero>(this, [this] {
        // `TakeHero` writes into `skills_`, so the sets change places first; otherwise the new
        // hero's full times would land on the other hero's waits.
        std::swap(skills_, benched_);
        TakeHero();
    });
}

void CountDownSkill::TakeHero() {
    p_ = PlayerManager::ins->p;
    // Only the full time is renewed. A wait that was under way keeps what remains of it.
    for (const Skill skill : kSkills) skills_[IndexOf(skill)].full = p_->infor.CoolDown(IndexOf(skill));
    InputManager::Instance().ResetAxis();

    const Tables& tables = ShippedTables();
    const GameManager& save = *GameManager::ins;
    const auto spell = std::ranges::find(save.playerSpell, SpellEquipState::Equip, &PlayerSpellInfor::state);
    curType_ = spell == save.playerSpell.end() ? std::nullopt : std::optional(spell->spellType);
    spell_ = {.full = curType_ ? tables.spellData.Of(*curType_).coolDownTime : 0};

    masteryLevel_ = save.Hero(p_->infor.heroType).thongThaoLevel;
    expert_ = {.full = tables.expertData.timeCD};
}

void CountDownSkill::Update() {
    // In a step of no length nothing ticks, and the Cleanse press below is not heard either.
    if (!p_ || DeltaTime() == 0) return;
    for (const Skill skill : kSkills) {
        if (skills_[IndexOf(skill)].Tick(DeltaTime())) p_->driver->CallBackSkill(skill);
    }
    spell_.Tick(DeltaTime());
    expert_.Tick(DeltaTime());

    // A stun switches the hero's input off, so the one spell that cures it is heard here.
    const bool wantsSpell = InputManager::Instance().WasPressed(BattleButton::Spell);
    if (wantsSpell && curType_ == SpellType::Cleanse && p_->status.isStun) PlaySpell();
}

void CountDownSkill::PlaySpell() {
    if (!curType_ || !spell_.isReady) return;
    // The wait starts before the event and the cast, so whatever they set off finds the spell
    // already spent.
    spell_.Start();
    PostEvent<EventID::OnUsingSpell>();
    CastSpell(*curType_, *p_);
}

void CountDownSkill::PlayExpert() {
    if (!HasMastery() || !expert_.isReady) return;
    expert_.Start();
    ShowExpert(*p_, masteryLevel_);
}

}  // namespace ember

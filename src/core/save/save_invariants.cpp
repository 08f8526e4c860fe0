/*
 * Holds the rules that tie the parts of a save to one another. `Repair` mends the save in place
 * and describes what it found wrong. `BrokenInvariants` runs the same repair on a copy, so that
 * each of those rules is written once, then adds checks that can only be reported. The helpers
 * append to one shared list of faults.
 */
#include "core/save/save_invariants.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/save/new_save.h"
#include "core/save/save_checks.h"
#include "core/save/save_files.h"

namespace ember {
namespace {

using Faults = std::vector<std::string>;

// Trusts the list over the count. The list ends with the level open next, so four entries mean
// three levels passed.
void MendPassCount(int& passed, const std::vector<CampaignLevelInfor>& levels, Faults& faults) {
    const int listed = static_cast<int>(levels.size()) - 1;
    if (passed != listed)
        faults.push_back(fmt::format("{} levels are counted as passed but {} listed", passed, listed));
    passed = listed;
}

void MendRoles(std::vector<PlayerHeroInfor>& heroes, Faults& faults) {
    std::set<HeroEquipState> filled;
    for (PlayerHeroInfor& hero : heroes) {
        if (hero.state == HeroEquipState::NoneEquip) continue;
        // A locked hero is turned down before the insert, so it does not use up the role, and an
        // unlocked hero later in the list can still keep it. Of two unlocked heroes with one role,
        // the first stays.
        if (hero.isUnlock && filled.insert(hero.state).second) continue;
        faults.push_back(fmt::format("{} is a locked or second {}", NameOf(hero.type), NameOf(hero.state)));
        hero.state = HeroEquipState::NoneEquip;
    }
    if (filled.contains(HeroEquipState::MainHero)) return;

    faults.push_back("there is no main hero");
    // The support hero moves up if there is one, which leaves that role empty; otherwise the
    // starting hero takes over.
    auto heir = std::ranges::find(heroes, HeroEquipState::SupportHero, &PlayerHeroInfor::state);
    if (heir == heroes.end()) heir = std::ranges::find(heroes, kStartingHero, &PlayerHeroInfor::type);
    if (heir == heroes.end()) return;
    // A support hero is known to be unlocked by now, but the starting hero may not be.
    heir->isUnlock = true;
    heir->state = HeroEquipState::MainHero;
}

/// The heroes' slots say who wears what; the pieces' flags follow them.
void MendGear(SaveState& save, Faults& faults) {
    std::set<int> worn;
    for (PlayerHeroInfor& hero : save.playerHeroInfor) {
        for (const InvenItemType kind : EnumValues<InvenItemType>()) {
            int& slot = hero.Slot(kind);
            const PlayerItemInfor* piece = save.OwnedItem(slot);
            // The insert comes last, so only an owned piece of the right kind counts as worn. If
            // two heroes name piece 7, the first in the list keeps it and the other's slot is
            // emptied.
            if (slot == kEmptySlot || (piece && piece->type == kind && worn.insert(slot).second)) continue;
            faults.push_back(fmt::format("{} cannot be wearing piece {}", NameOf(hero.type), slot));
            slot = kEmptySlot;
        }
    }
    // Needs `worn` complete, so it has to follow the loop over all heroes.
    for (PlayerItemInfor& piece : save.playerItemInfors) {
        if (piece.isEquipment != worn.contains(piece.p_index)) {
            faults.push_back(fmt::format("the worn flag of piece {} is wrong", piece.p_index));
            piece.isEquipment = !piece.isEquipment;
        }
        if (piece.p_index >= save.maxItemIndex) {
            faults.push_back(fmt::format("the number of piece {} would be given out again", piece.p_index));
            // With piece 12 owned and the next number at 10, the next becomes 13.
            save.maxItemIndex = piece.p_index + 1;
        }
    }
}

void MendSpells(std::vector<PlayerSpellInfor>& spells, Faults& faults) {
    int equipped = 0;
    for (PlayerSpellInfor& spell : spells) {
        // Counts only equipped spells, and the first one stays. Having none equipped is no fault.
        if (spell.state != SpellEquipState::Equip || ++equipped == 1) continue;
        faults.push_back(fmt::format("{} is a second equipped spell", NameOf(spell.spellType)));
        spell.state = SpellEquipState::Unlock;
    }
}

}  // namespace

std::vector<std::string> Repair(SaveState& save) {
    Faults faults;
    MendPassCount(save.maxCampaignLevelPass, save.campaignLevels, faults);
    MendPassCount(save.maxEliteLevelPass, save.eliteLevelInfors, faults);
    MendRoles(save.playerHeroInfor, faults);
    MendGear(save, faults);
    MendSpells(save.playerSpell, faults);
    return faults;
}

std::vector<std::string> BrokenInvariants(const SaveState& save, const Tables& tables) {
    SaveState mended = save;
    Faults faults = Repair(mended);
    ForEachSaveFile([&](const auto& file) {
        // Looks at the save as given, not at the mended copy, and the member's type picks the
        // `IsSound` overload.
        if (!IsSound(save.*file.member, tables)) faults.push_back(fmt::format("\"{}\" is out of range", file.name));
    });
    if (std::ssize(save.playerHeroInfor) != EnumCount<HeroType>()) faults.push_back("not every hero has one record");
    // Written as a negation so that NaN, which fails every comparison, is reported too.
    if (!(save.playerCoin >= 0 && save.playerGem >= 0)) faults.push_back("a currency is negative");
    if (std::min(save.luckySpineFreeCount, save.luckySpineVideoCount) < 0) faults.push_back("a spin count is negative");
    return faults;
}

}  // namespace ember

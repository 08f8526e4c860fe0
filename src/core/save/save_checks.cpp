/*
 * Decides whether stored data may be used, changing nothing itself. LoadFile picks an IsSound
 * overload by the type it has just parsed, and takes the value over only if the answer is true.
 * Preferences are judged one at a time by IsSoundPreference, which hands an owed prize on to its
 * own IsSound. The limits have to admit whatever play and NewSave write, or a good save would be
 * refused as damaged.
 */
#include "core/save/save_checks.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/save/new_save.h"
#include "core/save/save_files.h"
#include "core/save/save_keys.h"
#include "core/tables/tables.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

/// Far above anything play reaches, and far enough below the largest int that adding to it is safe.
constexpr int kLargestCount = 1'000'000'000;
/// A boss slot's level counts the wins on its side: a million is more than years of play.
constexpr int kLargestBossLevel = 1'000'000;
constexpr int kColorOptions = 4;
constexpr int kOfferTypes = 10;

// A NaN fails both comparisons, so it is refused along with numbers out of range.
bool Within(double value, double low, double high) { return value >= low && value <= high; }
bool IsIndexInto(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }
bool AreCounts(auto... values) { return (Within(values, 0, kLargestCount) && ...); }

template <class Record, class Key>
bool AreDistinct(const std::vector<Record>& records, Key Record::*field) {
    // Inserting a key already seen yields false, which ends the search at the first duplicate.
    std::set<Key> seen;
    return std::ranges::all_of(records, [&](const Record& record) { return seen.insert(record.*field).second; });
}

/// Whether `field` counts up from `first` along the list.
template <class Record, class Key>
bool AreNumbered(const std::vector<Record>& records, Key Record::*field, int first = 0) {
    // The counter is captured by reference and moves on with each record: from 1, the list 1, 2, 4
    // fails where 4 meets 3. An empty list passes, so callers that need records check the size as
    // well.
    return std::ranges::all_of(records, [&](const Record& record) { return record.*field == Key(first++); });
}

bool IsAnyOf(const std::string& name, auto... keys) { return ((name == keys) || ...); }

}  // namespace

bool IsSound(const std::vector<PlayerHeroInfor>& heroes, const Tables& tables) {
    // Every hero has had his record since the first launch: one gone is one lost, not one never met.
    return std::ssize(heroes) == EnumCount<HeroType>() && AreDistinct(heroes, &PlayerHeroInfor::type) &&
           std::ranges::all_of(heroes, [&](const PlayerHeroInfor& hero) {
               // The bounds differ on purpose of the test used: with 5 table entries evolveLevel
               // may be 0 to 4, but thongThaoLevel 0 to 5. Gear slots are checked only from below,
               // because the pieces they refer to are in another file that this check does not
               // see.
               return hero.level >= 1 && IsIndexInto(hero.level, tables.exps) &&
                      IsIndexInto(hero.evolveLevel, tables.evolveData.maxLevel) &&
                      Within(hero.thongThaoLevel, 0, tables.expertData.data.size()) &&
                      AreCounts(hero.curExp, hero.shardCount, hero.enemyKill) &&
                      std::min({hero.p_WeaponIndex, hero.p_ArmroIndex, hero.p_RingIndex}) >= kEmptySlot;
           });
}

bool IsSound(const std::vector<PlayerItemInfor>& gear, const Tables& tables) {
    const std::vector<InvenItem>& catalogue = tables.itemData.items;
    // Pieces may share a catalogue index but not a p_index. The range test must stay ahead of the
    // catalogue lookup, which would otherwise read out of bounds.
    return AreDistinct(gear, &PlayerItemInfor::p_index) && std::ranges::all_of(gear, [&](const PlayerItemInfor& piece) {
               return IsIndexInto(piece.index, catalogue) && piece.type == catalogue[piece.index].type &&
                      AreCounts(piece.levelUpCount, piece.p_index);
           });
}

bool IsSound(const std::vector<PlayerSpellInfor>& spells, const Tables&) {
    // Size and numbering together demand that the record at position n is spell n, as NewSave lays
    // them out.
    return std::ssize(spells) == EnumCount<SpellType>() && AreNumbered(spells, &PlayerSpellInfor::index) &&
           AreNumbered(spells, &PlayerSpellInfor::spellType);
}

bool IsSound(const std::vector<PlayerOtherItemInfor>& items, const Tables& tables) {
    // One kind from the table without a record fails the whole list, whereas a record of a kind
    // the table lacks does not.
    const auto isHeld = [&](const OtherItemInfor& kind) {
        return std::ranges::find(items, kind.type, &PlayerOtherItemInfor::type) != items.end();
    };
    return std::ranges::all_of(tables.otherItemData.data, isHeld) && AreDistinct(items, &PlayerOtherItemInfor::type) &&
           std::ranges::all_of(items, [](const auto& item) { return AreCounts(item.index, item.count); });
}

bool IsSound(const std::vector<CampaignLevelInfor>& levels, const Tables&) {
    // One record more than the levels there are, since PassedLevels adds an open one even after
    // the last.
    return Within(levels.size(), 1, kLastLevel + 1) && AreNumbered(levels, &CampaignLevelInfor::index) &&
           std::ranges::all_of(levels, [](const auto& level) { return Within(level.starCount, 0, kMaxStars); });
}

bool IsSound(const std::vector<StageClaimInfor>& stages, const Tables&) {
    return Within(stages.size(), kChestStageCount, kStageCount) && AreNumbered(stages, &StageClaimInfor::stageID, 1) &&
           std::ranges::all_of(stages, [](const StageClaimInfor& stage) {
               // The chests must match kChestStars in number and order; whether they are claimed
               // is not looked at.
               return std::ranges::equal(stage.rewardState, kChestStars, {}, &RewardStar::star);
           });
}

bool IsSound(const std::vector<Quest>& quests, const Tables& tables) {
    // Each day's list is the whole of the table's, in its order.
    return std::ranges::equal(quests, tables.questData.quests, {}, &Quest::id, &Quest::id) &&
           std::ranges::all_of(quests, [](const Quest& quest) {
               return quest.countToGet > 0 && AreCounts(quest.currentCount) && IsCountedDeed(quest.idCall) &&
                      IsWayToADeed(quest.moveCall) && Within(quest.prizes.size(), 1, kMaxQuestPrizes) &&
                      std::ranges::all_of(quest.prizes, [](const PrizeQuest& prize) { return AreCounts(prize.count); });
           });
}

bool IsSound(const BossModeInfor& slot, const Tables& tables) {
    const bool isKnown = IsAnyOf(slot.bossID, kFirstLeftBoss, kFirstRightBoss) || tables.bossData.Find(slot.bossID);
    // A win rolls the next slot's gear at most this high, and each piece of it is one more in the gear file.
    const BaseBossModeData& ladder = tables.baseBossModeData;
    // Level 1 allows maxBaseDropItem, level 3 that plus twice plusDropItem. The 1.0 keeps the
    // subtraction in floating point, as bossLevel is not yet range-checked here.
    const double mostGear = ladder.maxBaseDropItem + ladder.plusDropItem * (slot.bossLevel - 1.0);
    return isKnown && Within(slot.bossLevel, 1, kLargestBossLevel) && Within(slot.healthPercent, 0, 1) &&
           AreCounts(slot.coinDrop, slot.gemDrop, slot.expDrop, slot.shardDrop) && Within(slot.itemDrop, 0, mostGear);
}

bool IsSound(const OwedPrize& prize, const Tables& tables) {
    const auto areCounts = [](const std::vector<PlayerOtherItemInfor>& items) {
        return AreDistinct(items, &PlayerOtherItemInfor::type) &&
               std::ranges::all_of(items, [](const auto& item) { return AreCounts(item.count); });
    };
    // A prize with gear needs a real firstPiece, from 0 up; one without may have kEmptySlot. The
    // same catalogue index may come twice in the gear.
    return AreCounts(prize.coins, prize.gems) && areCounts(prize.otherItems) &&
           Within(prize.firstPiece, prize.gear.empty() ? kEmptySlot : 0, kLargestCount) &&
           std::ranges::all_of(prize.gear, [&](int index) { return IsIndexInto(index, tables.itemData.items); });
}

std::vector<std::string> RequiredPreferences() {
    using namespace key;
    // The marker kFirstGame is not listed: LoadSave takes its absence to mean that the first
    // launch was cut short.
    std::vector<std::string> keys{
        kLastTime,       kCoin,       kGem,        kCampaignPass,   kElitePass,      kDefensePass, kDefenseElitePass,
        kSoundOn,        kMusicOn,    kSoundValue, kMusicValue,     kColorCharacter, kNoNotch,     kFreeRewardCount,
        kFreeRewardTime, kVideoSpins, kFreeSpins,  kDailyGiftCount, kDailyGiftTaken};
    keys.insert(keys.end(), std::begin(kDailyCounters), std::end(kDailyCounters));
    return keys;
}

bool IsSoundPreference(const std::string& name, const Preferences::Value& value, const Tables& tables) {
    using namespace key;
    const double* number = std::get_if<double>(&value);
    if (name == kOwedPrize) {
        const std::string* text = std::get_if<std::string>(&value);
        // A value of the wrong type gives a null pointer and so false, while an empty text passes
        // without being parsed.
        if (!text || text->empty()) return text;
        try {
            return IsSound(FromJson<OwedPrize>(*text, kOwedPrize), tables);
        } catch (const FatalError&) {
            return false;
        }
    }
    // Only the type is checked, not whether the text parses as a time. A new preference holding
    // text must be named here or above, because the next line refuses text under other names.
    if (IsAnyOf(name, kLastTime, kTimeOffline, kFreeRewardTime)) return !number;
    if (!number) return false;
    if (IsAnyOf(name, kCoin, kGem)) return Within(*number, 0, kMostCurrency);
    if (IsAnyOf(name, kSoundValue, kMusicValue)) return Within(*number, 0, 1);

    const bool isSwitch = IsAnyOf(name, kFirstGame, kSoundOn, kMusicOn, kNoNotch, kDailyGiftTaken, kRemoveAds);
    // Options count from 0, so the largest colour is 3 and the largest offer 9. A name with no
    // rule of its own is held to the range of a count.
    const int largest = isSwitch                  ? 1
                        : name == kColorCharacter ? kColorOptions - 1
                        : name == kCurrentOffer   ? kOfferTypes - 1
                                                  : kLargestCount;
    // Numbers are held as doubles, so a fraction has to be ruled out too: 2.5 is in range for a
    // colour but fails the comparison with 2.
    return Within(*number, 0, largest) && *number == std::trunc(*number);
}

}  // namespace ember

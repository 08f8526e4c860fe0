/*
 * Turns the parts of a save into JSON text and back, from one list of fields per record. `ToJson`
 * walks a value through `Append`, and `FromJson` walks the parsed text through `Take`. Both
 * recurse into lists and nested records, and both reach a record's members through the same
 * `Fields` overload, so writing and reading cannot disagree on a name. The members' C++ names are
 * the JSON keys, so renaming a member changes the file format.
 */
#include "core/save/save_files.h"

#include <fmt/core.h>

#include "engine/base/json.h"

namespace ember {
namespace {

// Ignores const, so that one `Fields` overload serves both the const record that `Append` writes
// and the mutable one that `Take` fills.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// False for a type without a `value_type`, and for `std::string`, which has one but is not a
// vector.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// Each record lists its fields once, for reading and for writing.
#define FIELD(name) visit(#name, record.name)

// `FIELD(level)` becomes `visit("level", record.level)`. A member left out of its list is neither
// written nor read.
void Fields(Is<PlayerHeroInfor> auto& record, auto visit) {
    FIELD(type), FIELD(heroName), FIELD(isUnlock), FIELD(level), FIELD(curExp), FIELD(evolveLevel);
    FIELD(p_WeaponIndex), FIELD(p_ArmroIndex), FIELD(p_RingIndex);
    FIELD(shardCount), FIELD(enemyKill), FIELD(thongThaoLevel), FIELD(state);
}

void Fields(Is<PlayerItemInfor> auto& record, auto visit) {
    FIELD(Id), FIELD(type), FIELD(index), FIELD(levelUpCount), FIELD(p_index), FIELD(isEquipment);
}

void Fields(Is<Quest> auto& record, auto visit) {
    FIELD(questName), FIELD(questDescription), FIELD(id), FIELD(countToGet), FIELD(currentCount), FIELD(state);
    FIELD(prizes), FIELD(idCall), FIELD(moveCall);
}

void Fields(Is<BossModeInfor> auto& record, auto visit) {
    FIELD(bossID), FIELD(bossLevel), FIELD(healthPercent);
    FIELD(coinDrop), FIELD(gemDrop), FIELD(expDrop), FIELD(shardDrop), FIELD(itemDrop);
}

void Fields(Is<OwedPrize> auto& record, auto visit) {
    FIELD(coins), FIELD(gems), FIELD(otherItems), FIELD(gear), FIELD(firstPiece);
}
void Fields(Is<PlayerSpellInfor> auto& record, auto visit) { FIELD(index), FIELD(spellType), FIELD(state); }
void Fields(Is<PlayerOtherItemInfor> auto& record, auto visit) { FIELD(index), FIELD(count), FIELD(type); }
void Fields(Is<CampaignLevelInfor> auto& record, auto visit) { FIELD(index), FIELD(starCount), FIELD(state); }
void Fields(Is<RewardStar> auto& record, auto visit) { FIELD(star), FIELD(state); }
void Fields(Is<StageClaimInfor> auto& record, auto visit) { FIELD(stageID), FIELD(rewardState); }
void Fields(Is<PrizeQuest> auto& record, auto visit) { FIELD(type), FIELD(count); }

#undef FIELD

/// Ends a list or an object whose every element was followed by a comma.
void Close(std::string& text, char bracket) {
    // An empty list has no comma to drop: `[` becomes `[]`, while `[1,2,` becomes `[1,2]`.
    if (text.ends_with(',')) text.pop_back();
    text += bracket;
}

template <class T>
void Append(std::string& text, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        Append(text, static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        // This also covers bool, which fmt writes as `true` or `false`, and float, written with
        // the fewest digits that read back as the same value.
        text += fmt::format("{}", value);
    } else if constexpr (std::same_as<T, std::string>) {
        text += QuoteJson(value);
    } else if constexpr (List<T>) {
        text += '[';
        for (const auto& item : value) {
            Append(text, item);
            text += ',';
        }
        Close(text, ']');
    } else {
        text += '{';
        Fields(value, [&](const char* name, const auto& field) {
            text.append("\"").append(name).append("\":");
            Append(text, field);
            text += ',';
        });
        Close(text, '}');
    }
}

template <class T>
void Take(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        const int number = json.As<int>();
        // The check comes before the cast, so that no value outside the enumeration gets into the
        // state. `HeroEquipState` has three values: 2 is `NoneEquip`, and 3 fails.
        if (number < 0 || number >= EnumCount<T>()) json.Fail("out of range");
        value = static_cast<T>(number);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        Read(json, value);
    } else if constexpr (List<T>) {
        // Appends to what the list already holds, so the caller must pass an empty one, as
        // `FromJson` does.
        for (const Json& item : json.Items()) Take(item, value.emplace_back());
    } else {
        Fields(value, [&](const char* name, auto& field) { Take(json[name], field); });
    }
}

}  // namespace

template <class Value>
std::string ToJson(const Value& value) {
    std::string text;
    Append(text, value);
    // Only the outermost list is wrapped: two numbers give `{"Items":[1,2]}`, but a quest's
    // `prizes` stay a bare array.
    return List<Value> ? "{\"Items\":" + text + "}" : text;
}

template <class Value>
Value FromJson(const std::string& text, const char* fileName) {
    const Json json = Json::Parse(text, fileName);
    Value value;
    Take(List<Value> ? json["Items"] : json, value);
    return value;
}

// The template bodies are visible in this file alone, so a newly stored type needs a line below,
// or its callers will not link.
#define SAVED_AS_A_FILE(Value)                 \
    template std::string ToJson(const Value&); \
    template Value FromJson(const std::string&, const char*)

SAVED_AS_A_FILE(std::vector<PlayerHeroInfor>);
SAVED_AS_A_FILE(std::vector<PlayerItemInfor>);
SAVED_AS_A_FILE(std::vector<PlayerSpellInfor>);
SAVED_AS_A_FILE(std::vector<PlayerOtherItemInfor>);
SAVED_AS_A_FILE(std::vector<CampaignLevelInfor>);
SAVED_AS_A_FILE(std::vector<StageClaimInfor>);
SAVED_AS_A_FILE(std::vector<Quest>);
SAVED_AS_A_FILE(std::vector<int>);
SAVED_AS_A_FILE(BossModeInfor);
SAVED_AS_A_FILE(OwedPrize);

}  // namespace ember

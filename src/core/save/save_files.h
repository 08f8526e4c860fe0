#pragma once

#include "core/save/save_state.h"

namespace ember {

/// A file of the save and the part of the state that it holds.
template <class Value>
struct SaveFile {
    const char* name;
    Value SaveState::*member;
};
template <class Value>
SaveFile(const char*, Value SaveState::*) -> SaveFile<Value>;

inline constexpr SaveFile kHeroFile{"Player Hero", &SaveState::playerHeroInfor};
inline constexpr SaveFile kGearFile{"Player Item", &SaveState::playerItemInfors};
inline constexpr SaveFile kSpellFile{"Spell Path", &SaveState::playerSpell};
inline constexpr SaveFile kOtherItemFile{"Other Item Path", &SaveState::playerOtherItem};
inline constexpr SaveFile kNormalLevelFile{"Campaign Level State path", &SaveState::campaignLevels};
inline constexpr SaveFile kEliteLevelFile{"Campaign Level Elite State Path", &SaveState::eliteLevelInfors};
inline constexpr SaveFile kNormalClaimFile{"Normal Reward State path", &SaveState::normalClaimStates};
inline constexpr SaveFile kEliteClaimFile{"Elite Reward State path", &SaveState::eliteClaimStates};
inline constexpr SaveFile kQuestFile{"Player Daily Quest 111111", &SaveState::playerQuest};
inline constexpr SaveFile kLeftBossFile{"Left Boss path", &SaveState::leftBoss};
inline constexpr SaveFile kRightBossFile{"Right Boss Path", &SaveState::rightBoss};

void ForEachSaveFile(auto visit) {
    [&](const auto&... files) { (visit(files), ...); }(kHeroFile, kGearFile, kSpellFile, kOtherItemFile,
                                                       kNormalLevelFile, kEliteLevelFile, kNormalClaimFile,
                                                       kEliteClaimFile, kQuestFile, kLeftBossFile, kRightBossFile);
}

/// A file's text: a record as an object, a list wrapped as `{"Items": [...]}`, enumerations as numbers.
template <class Value>
std::string ToJson(const Value& value);

/// Throws `FatalError` when the text is not what `ToJson` writes.
template <class Value>
Value FromJson(const std::string& text, const char* fileName);

}  // namespace ember

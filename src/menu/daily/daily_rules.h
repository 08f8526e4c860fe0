#pragma once

#include <span>

#include "core/save/save_records.h"
#include "menu/daily/daily_tables.h"

namespace ember {

struct SaveState;
enum class DailyCounter;

// The gift calendar.

/// A day of this hero's shards gives the hero instead, for as long as he is locked.
inline constexpr HeroType kGiftHero = HeroType::Dgowick;

/// How many gifts were taken before today's, whether that one is taken yet or not.
int GiftsBeforeToday(const SaveState& save);

bool GiftUnlocksHero(const DailyData& day, const SaveState& save);

/// Grants today's gift, unless it has been taken.
bool TakeDailyGift(const DailyGiftData& calendar, GameManager& save);

// The quests.

/// Raises the day's counter, and every unfinished quest that waits for the event.
void CountQuestEvent(EventID event, DailyCounter counter, GameManager& save);

int ClaimableCount(std::span<const Quest> quests);

Rewards QuestRewards(const Quest& quest);

/// Pays a finished quest. If a new day has replaced it since it was shown, today's of that name stays as it is.
void ClaimQuest(const Quest& quest, GameManager& save);

}  // namespace ember

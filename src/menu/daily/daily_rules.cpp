/*
 * Applies the rules of daily gifts and quests to the save, without touching any widget.
 * TakeDailyGift marks the day as taken and grants the gift that the calendar holds for the number
 * taken before. Quests go from CanNotClaim to CanClaim in CountQuestEvent, and on to Claimed in
 * ClaimQuest, which also grants the rewards.
 */
#include "menu/daily/daily_rules.h"

#include <algorithm>

#include "core/save/game_manager.h"

namespace ember {
namespace {

constexpr int kShardsForOwnedGiftHero = 50;

bool IsHeroDay(const DailyData& day) { return !day.isCoin && !day.isGem && day.otherType == OtherItemType::WWShard; }

void GrantGift(const DailyData& day, GameManager& save) {
    if (day.isCoin) {
        save.AddCoins(day.drop.value);
    } else if (day.isGem) {
        save.AddGems(day.drop.value);
    } else if (GiftUnlocksHero(day, save)) {
        // This is a copy, so the unlock has to be handed back through ChangeHeroInfor.
        PlayerHeroInfor hero = save.Hero(kGiftHero);
        hero.isUnlock = true;
        save.ChangeHeroInfor(hero);
    } else {
        // A hero day gets this far only if the hero is already unlocked, and then pays the fixed
        // number of shards instead of the drop's value.
        save.UpdateOtherItemValue(day.otherType, IsHeroDay(day) ? kShardsForOwnedGiftHero : day.drop.value);
    }
}

}  // namespace

// The stored count includes today's gift once it is taken, and the subtraction removes it again: 4
// with a gift due and 5 after the claim both give 4. The lower bound turns a count of 0 with no
// gift due into 0 rather than -1.
int GiftsBeforeToday(const SaveState& save) { return std::max(save.dailyGiftDayGet - !save.isCanGetDailyGift, 0); }

bool GiftUnlocksHero(const DailyData& day, const SaveState& save) {
    return IsHeroDay(day) && !save.Hero(kGiftHero).isUnlock;
}

bool TakeDailyGift(const DailyGiftData& calendar, GameManager& save) {
    if (!save.isCanGetDailyGift) return false;
    // Read before the setters below, which change both values it is worked out from.
    const int giftsTaken = GiftsBeforeToday(save);
    save.SetDailyDayGet(giftsTaken + 1);
    save.SetIsCurrentDayGetGift(false);
    GrantGift(calendar.AfterGifts(giftsTaken), save);
    return true;
}

void CountQuestEvent(EventID event, DailyCounter counter, GameManager& save) {
    std::vector<Quest> quests = save.P_Quest();  // First, for a new day also resets the counter.
    save.SetDailyCount(counter, save.DailyCount(counter) + 1);
    for (Quest& quest : quests) {
        // A quest stops counting once it can be claimed: 2 of 3 becomes 3 of 3, and further events
        // leave it there.
        if (quest.idCall != event || quest.state != QuestState::CanNotClaim) continue;
        if (++quest.currentCount >= quest.countToGet) quest.state = QuestState::CanClaim;
    }
    // If no open quest waited for the event the lists are equal, and only the counter has changed.
    if (quests != save.playerQuest) save.SetP_Quest(std::move(quests));
}

int ClaimableCount(std::span<const Quest> quests) {
    return static_cast<int>(std::ranges::count(quests, QuestState::CanClaim, &Quest::state));
}

Rewards QuestRewards(const Quest& quest) {
    Rewards rewards;
    for (const auto& [type, count] : quest.prizes) {
        switch (type) {
            case QuestPrizeType::Coin: rewards.AddCoins(count); break;
            case QuestPrizeType::Gem: rewards.AddGems(count); break;
            case QuestPrizeType::Shard: rewards.AddOtherItem(OtherItemType::RandomShard, count); break;
            case QuestPrizeType::Exp: rewards.AddOtherItem(OtherItemType::Exp, count); break;
        }
    }
    return rewards;
}

void ClaimQuest(const Quest& quest, GameManager& save) {
    std::vector<Quest> quests = save.P_Quest();
    for (Quest& saved : quests) {
        // The name finds the saved entry, since `quest` may be a copy held by the caller.
        if (saved.questName == quest.questName && saved.state == QuestState::CanClaim)
            saved.state = QuestState::Claimed;
    }
    save.SetP_Quest(std::move(quests));
    QuestRewards(quest).Grant(save);
}

}  // namespace ember

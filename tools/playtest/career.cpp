/*
 * Plays campaign levels in order from the save's progress, retrying lost ones and gathering what a
 * report needs. RunCareer drives a Career, whose Conquer repeats Play for one level; Play goes
 * from the home page through the map, the fight and the result panel, and back home. The hero,
 * gear and money live in the save behind GameManager, so whatever the errands change between
 * fights already counts in the next try. Each finished level goes to the caller's report, and the
 * first level given up ends the career.
 */
#include "playtest/career.h"

#include "battle/hero/hero_rules.h"
#include "battle/hero/player.h"
#include "battle/hero/player_manager.h"
#include "core/save/game_manager.h"
#include "core/tables/tables.h"
#include "engine/base/fatal.h"
#include "modes/campaign/campaign_level.h"
#include "playtest/bot.h"
#include "playtest/errands.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

constexpr int kTriesBeforeGivingUp = 8;
constexpr float kLongestFight = 600, kLongestLoad = 5;
constexpr float kHoursBetweenStages = 25;
constexpr int kHitsInCombo = 3;

const PlayerHeroInfor& MainHero() { return *GameManager::ins->HeroIn(HeroEquipState::MainHero); }

PlayerInfor MainHeroStats() {
    return GetPlayerData(MainHero(), GameManager::ins->playerItemInfors, ShippedTables()).infor;
}

// Averages health over all regular enemies of the level, weighting each entry by its count, then
// divides by the expected damage of one combo. The level needs at least one regular enemy, since
// their number is a divisor.
float CombosToKill(int level) {
    const EnemyData& table = ShippedTables().enemyData;
    float health = 0, count = 0;
    for (const EnemyInLevel& entry : LoadCampaignLevel(level).regulars) {
        // Health grows in a straight line from level 1: with addHP 0.1, an enemy of level 3 has
        // 1.2 times the hp of its family's first row.
        health += entry.count * table.Family(entry.Id).front()->hp * (1 + table.addHP * (entry.levelEnemy - 1));
        count += entry.count;
    }
    const PlayerInfor hero = MainHeroStats();
    // Crits enter as an average. With damage 100, crit 0.2 and critDamage 0.5 a combo deals 3 *
    // 100 * 1.1 = 330, so a mean health of 660 gives 2 combos.
    return health / count / (kHitsInCombo * hero.damage * (1 + hero.crit * hero.critDamage));
}

class Career {
public:
    Career(Playtest& game, Habit habit) : game_(game), habit_(habit) {}

    LevelRecord Conquer(int level) {
        LevelRecord record{.level = level};
        // The try is counted before it is played, and a continue in the body comes back to this
        // condition. Eight lost tries thus allow six replays at most, after tries 2 to 7.
        while (++record.tries, !Play(level, record) && record.tries < kTriesBeforeGivingUp) {
            // One defeat may be bad luck. After a second, the player goes back for loot.
            if (record.tries == 1 || level == 1 || habit_ == Habit::NeverUpgrades) continue;
            // Replays fill a record of their own, so they do not overwrite the figures of the
            // level being conquered.
            LevelRecord replay;
            // Each replay steps one level further back: for level 12 it plays 11, then 10, then 9,
            // and never goes below 1.
            Play(std::max(level - 1 - record.replays++, 1), replay);
        }
        return record;
    }

private:
    /// From the home page and back to it.
    bool Play(int level, LevelRecord& record) {
        // Measured before the fight, with the hero as it enters this try; a later try overwrites
        // it.
        record.combos = CombosToKill(level);
        // Levels count from 1 but stages from 0. If a stage had 10 levels, level 10 would be
        // button 10 of stage 0, and level 11 button 1 of stage 1.
        OpenMapAt(game_, (level - 1) / kLevelsPerStage);
        game_.Tap("lvBtn", (level - 1) % kLevelsPerStage + 1);
        const int loads = game_.TimesPosted(EventID::OnLoadNewCampaign);
        if (!game_.WaitFor([&] { return game_.TimesPosted(EventID::OnLoadNewCampaign) > loads; }, kLongestLoad))
            Fatal("level {} does not load", level);

        const Bout bout = RunBout(game_, kLongestFight);
        if (!bout.outcome) Fatal("level {} does not end", level);
        const bool isWon = bout.outcome == Outcome::Win;
        record.seconds = bout.seconds;
        record.health = bout.health;
        // RunCareer takes 0 stars as giving up, so a win has to yield at least one.
        record.stars = isWon ? PlayerManager::ins->GetPercentHealthToStar() : 0;

        TapWhenReady(game_, {"mainMenuBtn", "hasCoinMainMenuBtn", "backHomeBtn"});
        // Runs after replays and defeats too, so the loot is already spent when the next try
        // begins.
        if (habit_ == Habit::Spends) RunErrands(game_);
        return isWon;
    }

    Playtest& game_;
    Habit habit_;
};

std::string DescribeGear(InvenItemType kind) {
    const PlayerItemInfor* piece = GameManager::ins->OwnedItem(MainHero().Slot(kind));
    return piece ? fmt::format("{}+{}", piece->Id, piece->levelUpCount) : "-";
}

/// Who fights beside the main hero, and how many heroes the player owns.
std::string DescribePartner() {
    const PlayerHeroInfor* partner = GameManager::ins->HeroIn(HeroEquipState::SupportHero);
    const auto owned = std::ranges::count(GameManager::ins->playerHeroInfor, true, &PlayerHeroInfor::isUnlock);
    return fmt::format("heroes {:2}  partner {:9} {}", owned, partner ? NameOf(partner->type) : "-",
                       partner ? fmt::format("step {} level {:2}", partner->evolveLevel, partner->level) : "");
}

}  // namespace

bool RunCareer(Playtest& game, int lastLevel, Habit habit, const std::function<void(const LevelRecord&)>& report) {
    if (lastLevel > kLastLevel) Fatal("the last level is {}", kLastLevel);
    Career career(game, habit);
    for (int level = GameManager::ins->maxCampaignLevelPass + 1; level <= lastLevel; ++level) {
        // True on the first level of every stage but the very first: with 10 levels a stage, on
        // 11, 21 and so on.
        if (level > 1 && level % kLevelsPerStage == 1) game.Relaunch(kHoursBetweenStages);
        game.ClosePopups();
        const LevelRecord record = career.Conquer(level);
        report(record);
        // Checked after the report, so the level that ended the career is reported as well.
        if (record.stars == 0) return false;
    }
    return true;
}

std::string Describe(const LevelRecord& record) {
    using enum InvenItemType;
    const PlayerHeroInfor& hero = MainHero();
    const PlayerInfor stats = MainHeroStats();
    return fmt::format(
        "level {:3}  {:3.0f} s  tries {}  replays {}  stars {}  health {:3.0f}%  combos {:.1f} | "
        "step {} level {:2} mastery {}  {:6} {:6} {:6}  damage {:4.0f} health {:5.0f} | {} | coins {:6.0f} gems "
        "{:4.0f}{}",
        record.level, record.seconds, record.tries, record.replays, record.stars, record.health * 100, record.combos,
        hero.evolveLevel, hero.level, hero.thongThaoLevel, DescribeGear(Weapon), DescribeGear(Armor),
        DescribeGear(Ring), stats.damage, stats.hp, DescribePartner(), GameManager::ins->playerCoin,
        GameManager::ins->playerGem, record.stars == 0 ? "  GAVE UP" : "");
}

}  // namespace ember

/*
 * Starts fights of each mode directly through the mode controllers, without walking the menus, and
 * puts single enemies into a running fight. The Fight functions all pass through Load, which
 * clears the screen, runs the given start and waits for the mode's load event. Spawning configures
 * an enemy first and then announces it with OnEnemySpawn. ChooseTeam writes to the save and
 * therefore has to come before the fight it is meant for.
 */
#include "playtest/fights.h"

#include "battle/enemy/boss.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_pooler.h"
#include "battle/enemy/enemy_setup.h"
#include "core/events/event_bus.h"
#include "core/pools/templates.h"
#include "core/save/game_manager.h"
#include "core/screen/resolution.h"
#include "engine/base/fatal.h"
#include "modes/boss/boss_mode_controller.h"
#include "modes/campaign/campaign_controller.h"
#include "modes/defense/defense_mode_controller.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

constexpr float kLongestLoad = 5;
constexpr float kHeroSettles = 0.5f;

/// Leaves whatever is on screen, calls `start`, and waits for its load event.
void Load(Playtest& game, EventID loadEvent, const Action& start) {
    game.ReleaseAll();
    game.ClosePopups();
    // A fight still running, or one whose result is already known, is left for the main menu
    // before the next begins.
    if (Fight::ins->IsOpen() || Fight::ins->IsDecided()) PostEvent<EventID::OnShowMainMenu>();

    // Read before start runs, so that an event posted during start itself is noticed too.
    const int before = game.TimesPosted(loadEvent);
    start();
    if (!game.WaitFor([&] { return game.TimesPosted(loadEvent) > before; }, kLongestLoad))
        Fatal("the fight did not load");
    game.Step();
}

const EnemyInfor& Row(const EnemyData& table, std::string_view name) {
    const auto row = std::ranges::find(table.infors, name, &EnemyInfor::name);
    if (row == table.infors.end()) Fatal("there is no enemy {}", name);
    // Refers into the table, so it is valid only as long as the table is.
    return *row;
}

Enemy& SendIn(Enemy& enemy) {
    PostEvent<EventID::OnEnemySpawn>(enemy);
    return enemy;
}

Enemy& SendIn(Enemy& enemy, const EnemyInfor& row, int level) {
    // Configured before it is announced, so whoever handles the spawn event meets an enemy with
    // its data in place.
    enemy.Config(EnemyTemp{row, {.Id = row.Family(), .count = 1, .levelEnemy = level}});
    return SendIn(enemy);
}

Enemy& SpawnBoss(const std::string& id, float x) {
    auto& boss = Templates::Create(id, {x, Resolution::Ins->groundY}).Get<Boss>();
    const BossInfor& row = boss.data.infor;
    // A boss takes its figures from its own data, cut to whole numbers: 12.9 becomes 12.
    boss.Config({.Id = id, .count = 1, .damage = static_cast<int>(row.baseDmg), .health = static_cast<int>(row.baseHP)},
                false);
    return SendIn(boss);
}

}  // namespace

void FightCampaign(Playtest& game, int level, HardMode hardMode) {
    Load(game, EventID::OnLoadNewCampaign, [&] {
        CampaignController::ins->hardMode = hardMode;
        CampaignController::ins->PlayLevel(level);
    });
}

void FightTrial(Playtest& game, HeroType hero) {
    Load(game, EventID::OnTryGame, [hero] { CampaignController::ins->PlayTrial(hero); });
}

void FightBoss(Playtest& game, bool isLeft) {
    Load(game, EventID::OnLoadNewBossMode, [&] { BossModeController::ins->PlaySlot(isLeft); });
}

void FightDefense(Playtest& game, int stage, HardMode hardMode) {
    Load(game, EventID::OnLoadNewDefenseMode, [&] {
        DefenseModeController::ins->mode = hardMode;
        // The controller counts stages from 0, so stage 1 is passed on as 0.
        DefenseModeController::ins->PlayStage(stage - 1);
    });
}

void FightArena(Playtest& game) {
    Load(game, EventID::OnLoadNewCampaign, [] {
        // Does by hand what starting a level would, but with an empty queue. The event posted last
        // is the very one Load waits for.
        Fight::ins->Prepare(GameMode::CampaignMode);
        CampaignController::ins->QueueEnemies({});
        PostEvent<EventID::OnLoadNewCampaign>(1);
    });
    game.Wait(kHeroSettles);
}

std::vector<HeroType> FieldableHeroes() {
    std::vector<HeroType> heroes;
    for (const PlayerHeroInfor& hero : GameManager::ins->playerHeroInfor) {
        if (Templates::Has(hero.type)) heroes.push_back(hero.type);
    }
    return heroes;
}

void ChooseTeam(HeroType main, std::optional<HeroType> support) {
    // Works on a copy and hands the whole list back at the end, so the save does not hold a
    // half-changed team.
    std::vector<PlayerHeroInfor> heroes = GameManager::ins->playerHeroInfor;
    for (PlayerHeroInfor& hero : heroes) {
        // Everyone not named leaves the team. If both names are the same, the hero becomes the
        // main one; without a support no hero matches the second test.
        hero.state = hero.type == main      ? HeroEquipState::MainHero
                     : hero.type == support ? HeroEquipState::SupportHero
                                            : HeroEquipState::NoneEquip;
        // Only ever unlocks: heroes the player already owns stay unlocked when they are left out.
        hero.isUnlock |= hero.state != HeroEquipState::NoneEquip;
    }
    GameManager::ins->SetPlayerHeroInfor(heroes);
}

Enemy& Spawn(std::string_view id, float x, int level) {
    // The first letters decide the kind. "E4" gets a variant drawn for it, "B1" is a boss and
    // ignores the level, and "MB2" begins with M, so it falls through to the mini bosses.
    if (id.starts_with("E")) return SpawnVariant(EnemyManager::ins->DrawVariant(id).name, x, level);
    if (id.starts_with("B")) return SpawnBoss(std::string(id), x);
    const EnemyInfor& row = Row(EnemyManager::ins->miniBossData, id);
    return SendIn(Templates::Create(row.name, {x, row.startPosY}).Get<Enemy>(), row, level);
}

Enemy& SpawnVariant(std::string_view name, float x, int level) {
    const EnemyInfor& row = Row(EnemyManager::ins->enemyData, name);
    // Regular enemies come from the pool by their type, whereas bosses and mini bosses are created
    // from templates.
    return SendIn(EnemyPooler::ins->GetObject<Enemy>(row.type, {x, row.startPosY}), row, level);
}

int ResultsAnnounced(const Playtest& game, Outcome outcome) {
    using enum EventID;
    constexpr std::array kWins{OnWinCampaignMode, OnWinBossMode, OnWinDefenseMode, OnWinTryGame};
    constexpr std::array kLosses{OnLoseCampaignMode, OnLoseBossMode, OnLoseDefenseMode, OnLoseTryGame};
    int count = 0;
    // Adds up the modes, so a caller can compare the sum before and after a fight without knowing
    // which mode it was.
    for (const EventID id : outcome == Outcome::Win ? kWins : kLosses) count += game.TimesPosted(id);
    return count;
}

}  // namespace ember

/*
 * Prepares and runs the fights of the campaign and of a hero's trial. OnCacheCampaign reads the
 * level, fills the queues and warms the pools; the load event that follows starts the first turn.
 * From then on deaths drive the fight: the running count decides the win, the arrival of leaders
 * and the topping up of the field. Both modes share the queues and counters, and IsTrial picks the
 * hero, difficulty, land and closing event.
 */
#include "modes/campaign/campaign_controller.h"

#include <fmt/core.h>

#include "battle/enemy/boss.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_pooler.h"
#include "battle/field/land.h"
#include "battle/fighter/fight_cast.h"
#include "battle/hud/on_play_manager.h"
#include "core/helpers/game_helper.h"
#include "core/pools/templates.h"
#include "core/save/game_manager.h"
#include "core/screen/resolution.h"
#include "modes/rewards/store_front.h"

namespace ember {
namespace {

constexpr int kTrialLevel = 1;
constexpr float kFirstTurnDelay = 1;
constexpr float kMinTimeBWSpawn = 0.1f, kMaxTimeBWSpawn = 0.5f;
constexpr float kArrivalDelay = 1.5f;
constexpr float kWinSlowMotion = 0.4f;
constexpr int kLeftmostSpawn = -9, kRightmostSpawn = 8;
constexpr int kFewestOnField = 1;
// The enemy sent in when the last one falls comes while that one still plays its death.
constexpr int kStillFalling = 1;

bool IsTrial() { return Fight::ins->Mode() == GameMode::Trial; }

}  // namespace

void CampaignController::OnCreate() {
    using enum EventID;
    Fight::ins->SetController(GameMode::CampaignMode, *this);
    Fight::ins->SetController(GameMode::Trial, *this);
    EnemyManager::ins->reinforcements = this;

    RegisterListener<OnEnemyDie>(this, [this] { OnEnemyDied(); });
    RegisterListener<OnLoadNewCampaign>(this, [this] {
        BeginFirstTurn();
        PostCount();
    });
    // The event carries no level: PlayNextLevel has already moved curLevel on, and posting the
    // load event again reaches the listener above.
    RegisterListener<OnNextLevelCampaign>(this, [this] { PostEvent<OnLoadNewCampaign>(curLevel); });
    RegisterListener<OnTryGame>(this, [this](HeroType hero) {
        triedHero_ = hero;
        BeginFirstTurn();
    });
}

void CampaignController::PlayLevel(int level) {
    OnCacheCampaign(level);
    LoadBehindOverlay([level] { PostEvent<EventID::OnLoadNewCampaign>(level); });
}

void CampaignController::PlayNextLevel() {
    OnCacheCampaign(curLevel + 1);
    LoadBehindOverlay([] { PostEvent<EventID::OnNextLevelCampaign>(); });
}

void CampaignController::PlayTrial(HeroType hero) {
    // Set before the level is prepared, because WarmPools builds the team around this hero.
    triedHero_ = hero;
    OnCacheCampaign(kTrialLevel, GameMode::Trial);
    LoadBehindOverlay([hero] { PostEvent<EventID::OnTryGame>(hero); });
}

void CampaignController::Restart() { IsTrial() ? PlayTrial(triedHero_) : PlayLevel(curLevel); }

void CampaignController::OnLeftFromPause() {
    if (IsTrial()) IStoreFront::current->ShowHerosShop();
}

std::string CampaignController::StageTitle() const {
    if (IsTrial()) return fmt::format("You Try Play {}", NameOf(triedHero_));
    // Levels count from 1, so one is taken off before dividing. With ten levels to a stage, level
    // 20 gives 19 / 10 + 1 = 2 and 19 % 10 + 1 = 10, the last level of stage 2.
    return fmt::format("Stage {} - Level {}", (curLevel - 1) / kLevelsPerStage + 1,
                       (curLevel - 1) % kLevelsPerStage + 1);
}

const Land* CampaignController::HomeLand() const {
    return IsTrial() ? nullptr : &LandOfStage((curLevel - 1) / kLevelsPerStage);
}

HardMode CampaignController::Difficulty() const { return IsTrial() ? HardMode::Normal : hardMode; }

void CampaignController::OnCacheCampaign(int level, GameMode mode) {
    // Comes before the queues and the pools, which both ask IsTrial about the fight being
    // prepared.
    Fight::ins->Prepare(mode);
    curLevel = level;
    const CampaignLevelData data = LoadCampaignLevel(level);
    QueueEnemies(data);
    WarmPools(data);
}

void CampaignController::QueueEnemies(const CampaignLevelData& data) {
    maxEnemyInLevel_ = data.Total();
    enemyDieCount_ = enemyHasNow_ = 0;
    turnMB_.waiting.assign(data.miniBosses.begin(), data.miniBosses.end());
    turnB_.waiting.assign(data.bosses.begin(), data.bosses.end());

    turnE_.clear();
    for (const EnemyInLevel& entry : data.regulars) {
        // An entry of five becomes five places in the queue, each with a variant of its own.
        // Leaders keep their entries whole and are counted down in Arrive.
        for (int i = 0; i < entry.count; ++i) {
            turnE_.push_back({EnemyManager::ins->DrawVariant(entry.Id), entry, Difficulty()});
        }
    }
    Rng().Shuffle(turnE_);

    // Taken all at once and given back, the first turn waits in the pool, built and hidden.
    firstTurnSize_ = Rng().Between(data.minInGame, data.maxInGame);
    std::vector<Enemy*> firstTurn;
    // Reads from the back, the end SpawnEnemy pops from, so the pool holds what the first turn
    // will ask for. The level's check that maxInGame is no more than its regular enemies keeps
    // this within the queue.
    for (int i = 0; i < firstTurnSize_; ++i) firstTurn.push_back(&TakeEnemy(turnE_.rbegin()[i]));
    // Hidden only after all are taken: one given back earlier could be handed out again, and fewer
    // would be built.
    for (Enemy* enemy : firstTurn) enemy->object.Hide();
}

void CampaignController::WarmPools(const CampaignLevelData& data) const {
    // With a maxInGame of 6 and two leaders, each kind is warmed for 7 and the whole field for 9.
    const int mostOnField = data.maxInGame + kStillFalling;
    FightCast cast = TeamCast(IsTrial() ? std::optional(triedHero_) : std::nullopt);
    for (const auto* entries : {&data.regulars, &data.miniBosses, &data.bosses})
        AddEnemies(cast, *entries, mostOnField);
    cast.foesAtOnce = mostOnField + data.Leaders();
    WarmFight(cast);
}

void CampaignController::BeginFirstTurn() {
    // Also ends arrivals of leaders left waiting from an earlier fight.
    StopSpawn();
    spawnNormalEnemyCoroutine_ = StartRoutine(SpawnEnemy(firstTurnSize_, kFirstTurnDelay));
}

void CampaignController::PostCount() const { PostEvent<EventID::OnChangeEnemy>({enemyDieCount_, maxEnemyInLevel_}); }

void CampaignController::OnEnemyDied() {
    // Deaths in another controller's fight, or once the fight is no longer open, must not move the
    // counters.
    if (!Fight::ins->IsOpen() || &Fight::ins->Controller() != this) return;
    ++enemyDieCount_;
    --enemyHasNow_;
    PostCount();
    if (enemyDieCount_ == maxEnemyInLevel_) return Win();

    // In a level of 20, bosses start to come at the 5th death and mini bosses at the 10th. The
    // division drops the remainder, so in a level of 3 the boss threshold is 0 and the first death
    // already meets it.
    if (enemyDieCount_ >= maxEnemyInLevel_ / kMiniBossDivisor) SendIn(turnMB_);
    if (enemyDieCount_ >= maxEnemyInLevel_ / kBossDivisor) SendIn(turnB_);
    if (enemyHasNow_ < kFewestOnField) {
        // An enemy still waiting to appear isn't in enemyHasNow_, so the new request covers it and
        // the old one has to go. If a leader falls during that wait, the count drops to -1 and 1 -
        // (-1) = 2 are asked for.
        spawnNormalEnemyCoroutine_.Stop();
        spawnNormalEnemyCoroutine_ = StartRoutine(SpawnEnemy(kFewestOnField - enemyHasNow_, 0));
    }
}

void CampaignController::Win() {
    Fight& fight = *Fight::ins;
    // Slow motion and the popup follow only a win that Decide accepts.
    if (!fight.Decide(Outcome::Win)) return;
    GameHelper::SlowMotion(fight.Timers(), kWinSlowMotion);
    fight.Timers().Invoke(timeWaitToShowPopup,
                          [] { PostEvent(IsTrial() ? EventID::OnWinTryGame : EventID::OnWinCampaignMode); });
}

Enemy& CampaignController::TakeEnemy(const EnemyTemp& setup) {
    const Vec2 position{Rng().Between(kLeftmostSpawn, kRightmostSpawn), setup.infor.startPosY};
    Enemy& enemy = EnemyPooler::ins->GetObject<Enemy>(setup.infor.type, position);
    enemy.Config(setup);
    return enemy;
}

Routine CampaignController::SpawnEnemy(int count, float delay) {
    for (; count > 0 && !turnE_.empty(); --count) {
        // The exchange leaves 0 behind, so only the first enemy waits for the delay: 1.1 to 1.5 s
        // in the first turn, then 0.1 to 0.5 s for each one after it.
        co_await Seconds{std::exchange(delay, 0) + Rng().Range(kMinTimeBWSpawn, kMaxTimeBWSpawn)};
        Enemy& enemy = TakeEnemy(turnE_.back());
        // Popped after the wait and after TakeEnemy has read it, so a routine stopped while
        // waiting leaves its enemy in the queue.
        turnE_.pop_back();
        ++enemyHasNow_;
        enemy.Reveal();
        PostEvent<EventID::OnEnemySpawn>(enemy);
    }
}

/// A second call before the arrival starts its wait again, so a burst of kills brings only one.
void CampaignController::SendIn(Turn& turn) {
    turn.arrival.Stop();
    if (!turn.waiting.empty() && Fight::ins->IsOpen()) turn.arrival = StartRoutine(Arrive(&turn));
}

Routine CampaignController::SendInAtEndOfFrame(Turn* turn) {
    co_await EndOfFrame{};
    SendIn(*turn);
}

Routine CampaignController::Arrive(Turn* turn) {
    co_await Seconds{kArrivalDelay};
    // A copy, since the entry may be popped before it is used. An entry of three takes three
    // arrivals; the countdown relies on AddEntry leaving out entries with a count of 0.
    const EnemyInLevel entry = turn->waiting.front();
    if (--turn->waiting.front().count == 0) turn->waiting.pop_front();
    (this->*turn->create)(entry);
}

void CampaignController::SpawnMiniBoss(const EnemyInLevel& entry) {
    // The family can't be empty here, because AddEntry files an entry under mini bosses only when
    // it finds one.
    const EnemyInfor& row = *EnemyManager::ins->miniBossData.Family(entry.Id).front();
    Enemy& miniBoss = Templates::Create(entry.Id, {0, row.startPosY}).Get<Enemy>();
    miniBoss.Config(EnemyTemp{row, entry, Difficulty()});
    PostEvent<EventID::OnEnemySpawn>(miniBoss);
}

void CampaignController::SpawnBoss(const EnemyInLevel& entry) {
    Boss& boss = Templates::Create(entry.Id, {0, Resolution::Ins->groundY}).Get<Boss>();
    boss.Config(entry, /*isLevelPassed=*/curLevel <= GameManager::ins->maxCampaignLevelPass);
    PostEvent<EventID::OnEnemySpawn>(boss);
}

}  // namespace ember

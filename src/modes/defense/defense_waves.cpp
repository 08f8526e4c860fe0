/*
 * Sends a stage's rolled enemies in, three turns to a wave, and watches deaths to decide what
 * comes next. `Prepare` stores the turns that `Begin` sets going, so it must come first. In each
 * wave the first turn comes from the left and the second from the right; the third follows once a
 * side has thinned out. When few of the wave remain the next one begins, while `onAllFallen` waits
 * for the whole stage's count of deaths.
 */
#include "modes/defense/defense_waves.h"

#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_pooler.h"
#include "core/pools/templates.h"

namespace ember {
namespace {

constexpr float kPanDelay = 1, kPanSeconds = 3.1f, kFirstWaveDelay = 2;
constexpr float kTurnDelay = 1;
constexpr float kGateX = 15.3f;
constexpr float kFadeInSeconds = 0.4f;
constexpr int kThinnedOutDivisor = 5;  // Fewer than one in this many are left.
constexpr int kStragglers = 3;

bool IsRegular(const EnemyInLevel& entry) { return entry.Id.starts_with('E'); }

const EnemyInfor& DrawRow(const EnemyInLevel& entry) {
    const EnemyManager& roster = *EnemyManager::ins;
    return IsRegular(entry) ? roster.DrawVariant(entry.Id) : *roster.miniBossData.Family(entry.Id).front();
}

Object& TakeEnemy(const EnemyInLevel& entry, const EnemyInfor& row, float x) {
    const Vec2 position{x, row.startPosY};
    return IsRegular(entry) ? EnemyPooler::ins->GetObject(row.type, position) : Templates::Create(entry.Id, position);
}

}  // namespace

int MostOnField(const DefenseModeLevelData& level) {
    int biggestWave = 0;
    for (const EnemyInWave& wave : level.waves) {
        int most = 0;
        for (const EnemyInTurn& turn : wave.turns) most += turn.maxDD + turn.maxS;
        biggestWave = std::max(biggestWave, most);
    }
    return biggestWave + kStragglers;
}

void DefenseWaves::Prepare(std::vector<RolledTurn> turns, HardMode mode) {
    turnEInStage_ = std::move(turns);
    mode_ = mode;
    maxEnemyInStage_ = 0;
    for (const RolledTurn& turn : turnEInStage_) maxEnemyInStage_ += static_cast<int>(turn.size());

    // Taken all at once and given back, they wait in the pool, built and hidden.
    std::vector<Object*> warmed;
    for (size_t turn = 0; turn < sides_.size(); ++turn) {
        for (const EnemyInLevel& entry : turnEInStage_[turn]) {
            if (IsRegular(entry)) warmed.push_back(&TakeEnemy(entry, DrawRow(entry), 0));
        }
    }
    for (Object* enemy : warmed) enemy->Hide();
}

void DefenseWaves::Begin() {
    Stop();
    // Index 0 is the left and 1 the right, as `sides_[enemy.isRight]` expects.
    sides_ = {Side{.isRight = false}, Side{.isRight = true}};
    enemyDie_ = 0;
    startWave_ = 1;
    isSpawnComplete_ = false;
    StartRoutine(Open());
}

Routine DefenseWaves::Open() {
    co_await Seconds{kPanDelay};
    PostEvent<EventID::ViewDenfenseMode>();
    // The first wave begins 1 + 3.1 + 2 = 6.1 seconds after `Begin`, and its first enemies come
    // `kTurnDelay` later.
    StartRoutine(SpawnTurn(kPanSeconds + kFirstWaveDelay));
}

Routine DefenseWaves::SpawnTurn(float waitTime) {
    co_await Seconds{waitTime};
    isCanSpawnNewTurnOnWave_ = true;
    enemyInWaveCount_ = 0;
    for (int turn = FirstTurn(); turn <= ThirdTurn(); ++turn) {
        enemyInWaveCount_ += static_cast<int>(turnEInStage_[turn].size());
    }
    onWaveBegun(startWave_);
    for (Side& side : sides_) {
        side.sum = side.count = 0;
        Send(side, FirstTurn() + side.isRight);
    }
}

void DefenseWaves::Send(Side& side, int turn) {
    side.turns.push_back(turn);
    // A longer queue means the side's routine is still running and will reach this turn itself,
    // since a turn is popped only after it is sent.
    if (side.turns.size() == 1) StartRoutine(SpawnSide(&side));
}

Routine DefenseWaves::SpawnSide(Side* side) {
    for (; !side->turns.empty(); side->turns.pop_front()) {
        const int turn = side->turns.front(), wave = turn / kTurnsInWave + 1;
        co_await Seconds{kTurnDelay};
        for (const EnemyInLevel& entry : turnEInStage_[turn]) {
            Spawn(entry, *side, wave);
            co_await Seconds{timeBWSpawnE};
        }
        // A small third turn may still be coming when the next wave has been set. Turns 3 to 5
        // give wave 2, so with `startWave_` at 3 they must not mark wave 3 as sent.
        if (wave != startWave_) continue;
        isSpawnComplete_ = true;
        // Everyone may be dead already, and then no further death would move the wave on.
        Advance();
    }
}

void DefenseWaves::Spawn(const EnemyInLevel& entry, Side& side, int wave) {
    const EnemyInfor& row = DrawRow(entry);
    Enemy& enemy = TakeEnemy(entry, row, side.isRight ? kGateX : -kGateX).Get<Enemy>();
    enemy.Config(EnemyInDefenseMode{{row, entry, mode_}, side.isRight, wave});
    enemy.Reveal(kFadeInSeconds);
    PostEvent<EventID::OnEnemySpawn>(enemy);
    if (wave != startWave_) return;
    ++side.sum;
    ++side.count;
}

void DefenseWaves::OnEnemyDie(const Enemy& enemy) {
    // Counted before the wave is checked, since stragglers of earlier waves also count towards the
    // win.
    if (++enemyDie_ == maxEnemyInStage_) return onAllFallen();
    if (enemy.startWave != startWave_) return;
    --enemyInWaveCount_;
    --sides_[enemy.isRight].count;
    Advance();
}

void DefenseWaves::Advance() {
    if (!isSpawnComplete_) return;
    if (isCanSpawnNewTurnOnWave_) {
        Side* side = SideForThirdTurn();
        if (!side) return;
        isCanSpawnNewTurnOnWave_ = false;
        Send(*side, ThirdTurn());
    }
    if (enemyInWaveCount_ > kStragglers || startWave_ == kWavesInStage) return;
    // Closes `Advance` until a turn of the new wave has been sent, so that an early death there
    // does not bring its third turn at once.
    isSpawnComplete_ = false;
    ++startWave_;
    StartRoutine(SpawnTurn(timeBWSpawnWave));
}

DefenseWaves::Side* DefenseWaves::SideForThirdTurn() {
    for (Side& side : sides_) {
        // With 10 sent, 1 left passes (5 < 10) and 2 do not (10 < 10). The left side is tried
        // first.
        if (side.count * kThinnedOutDivisor < side.sum) return &side;
    }
    // Two turns that rolled nobody never thin out.
    return enemyInWaveCount_ == std::ssize(turnEInStage_[ThirdTurn()]) ? &sides_.front() : nullptr;
}

}  // namespace ember

#pragma once

#include <array>
#include <deque>

#include "engine/scene/component.h"
#include "engine/ui/signal.h"
#include "modes/defense/defense_data.h"

namespace ember {

class Enemy;

/// The most enemies the stage can have on the field at once, however its turns roll: a whole wave, and the few of
/// the one before that are still standing when it begins.
int MostOnField(const DefenseModeLevelData& level);

/// Sends a stage's waves in through the two gates and counts the fallen. A wave opens with a turn from each side; its
/// third turn comes from the side that thins out first, and the next wave when only a few are left.
class DefenseWaves final : public Component {
public:
    /// With the wave's number, from 1.
    Signal<int> onWaveBegun;
    Signal<> onAllFallen;

    float timeBWSpawnE = 1;
    float timeBWSpawnWave = 5;

    /// Takes the stage's turns and readies the first two in the pool.
    void Prepare(std::vector<RolledTurn> turns, HardMode mode);
    /// The camera's look at the field, then the first wave.
    void Begin();
    void Stop() { StopAllRoutines(); }
    void OnEnemyDie(const Enemy& enemy);

private:
    struct Side {
        bool isRight = false;
        std::deque<int> turns;  ///< The one that is coming in, then those that wait behind it.
        int sum = 0;            ///< Enemies of the current wave that have come in here,
        int count = 0;          ///< and those of them that live.
    };

    Routine Open();
    Routine SpawnTurn(float waitTime);
    void Send(Side& side, int turn);
    Routine SpawnSide(Side* side);
    void Spawn(const EnemyInLevel& entry, Side& side, int wave);
    void Advance();
    Side* SideForThirdTurn();
    int FirstTurn() const { return (startWave_ - 1) * kTurnsInWave; }
    int ThirdTurn() const { return FirstTurn() + kTurnsInWave - 1; }

    std::vector<RolledTurn> turnEInStage_;
    HardMode mode_ = HardMode::Normal;
    int maxEnemyInStage_ = 0;
    int enemyDie_ = 0;
    std::array<Side, 2> sides_;

    // The current wave.
    int startWave_ = 1;
    int enemyInWaveCount_ = 0;              ///< Not yet dead, whether they have come in or not.
    bool isSpawnComplete_ = false;          ///< One of its turns has come in whole.
    bool isCanSpawnNewTurnOnWave_ = false;  ///< Its third turn is still to be sent.
};

}  // namespace ember

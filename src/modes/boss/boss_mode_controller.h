#pragma once

#include "battle/fighter/fight.h"
#include "core/save/save_records.h"
#include "modes/rewards/rewards.h"

namespace ember {

/// Runs a fight against the boss of one of the two slots, and saves in that slot the next rung, or how far a defeat
/// got.
class BossModeController final : public Component, public IModeController {
public:
    static inline Ref<BossModeController> ins;

    BossModeController() { ins = this; }

    float speedScaler = 0.3f;  ///< On the boss's skill cool-downs.
    BossModeInfor infor;       ///< The slot as it was when the fight began.
    bool isLeft = true;
    Rewards rewards;  ///< Of the last win.

    /// Starts that slot's fight behind the loading overlay.
    void PlaySlot(bool isLeftSlot);
    /// Fights the same slot again at once, as it is saved now.
    void FightAgain();

    std::string StageTitle() const override;
    void Restart() override { PlaySlot(isLeft); }
    void OnDecided(Outcome outcome) override { outcome == Outcome::Win ? UpdateBossMode() : StoreBossHealth(); }

    void OnCreate() override;

private:
    void OnLoadNewBossMode(const BossModeInfor& slot);
    void UpdateBossMode();
    void StoreBossHealth() const;
};

}  // namespace ember

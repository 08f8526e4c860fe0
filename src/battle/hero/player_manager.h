#pragma once

#include <vector>

#include "battle/hero/player.h"
#include "core/save/save_records.h"

namespace ember {

/// The heroes of the running fight: creates and swaps them, hands over when one falls, and keeps their
/// experience and kills until the player leaves.
class PlayerManager final : public Component {
public:
    static inline Ref<PlayerManager> ins;

    /// The hero on the field; empty outside a fight. While a swap is under way it is still the one who leaves.
    Ref<Player> p;
    float timeShowPopup = 3;  ///< From the last hero's fall to the defeat event.

    PlayerManager() { ins = this; }

    /// The working record of the hero whom experience and kills go to. Fatal outside a fight.
    const PlayerHeroInfor& CurShowHero() const { return team_.at(current_).record; }
    /// The other hero's, or null if the fight began with one.
    const PlayerHeroInfor* BenchedHero() const;
    /// Heroes still alive.
    int HeroCount() const;

    bool CanSwap() const;
    void SwapHero();

    void UpdateExpToHero(int exp);
    void AddKillEnemiesCount();
    /// 1 to 3 by the heroes' remaining health; 0 in a trial.
    int GetPercentHealthToStar() const;
    /// Writes the fight's experience and kills to the save.
    void SetUpExp();

    void OnCreate() override;

private:
    struct Member {
        PlayerHeroInfor record;
        Ref<Player> player;
        float maxHealth = 0;
    };

    void LoadNewGame();
    void OnTryGame(HeroType type);
    void Field(const std::vector<PlayerHeroInfor>& records);
    void Disband();
    void OnHeroDead();
    void Lose();
    void ChangeHero(float seconds, Action atChange);
    void DrawExperience() const;

    std::vector<Member> team_;  // The main hero, then the support if there is one.
    size_t current_ = 0;
    bool isTryGame_ = false;
};

}  // namespace ember

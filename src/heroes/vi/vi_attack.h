#pragma once

#include <vector>

#include "battle/hero/player_attack.h"

namespace ember {

/// One of Vi's fists: hits each enemy once until its list is cleared, however long the enemy stays in it. The kit
/// clears it where a new blow begins.
class Vi_Attack final : public PlayerAttack {
public:
    void ClearList() { enemies_.clear(); }

    void OnTriggerEnter(Collider& other) override;

private:
    std::vector<Ref<Enemy>> enemies_;
};

}  // namespace ember

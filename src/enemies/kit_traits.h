#pragma once

#include <optional>

namespace ember {

inline constexpr int kEnemyFamilies = 19;

/// How one family differs from the rest in its reactions, and how its mini boss chooses its moves.
struct KitTraits {
    float throwRise = 3;
    bool smallHops = false;
    /// After a throw its body stays kinematic.
    bool landsKinematic = false;
    /// A throw sets it down no lower than this above the ground.
    float landingClearance = 0;

    /// Which of its moves an ordinary hit cuts short.
    bool hitCutsAttack = true;
    bool hitCutsSkill = false;

    /// The normal attack comes in two variants as the skill does, and the mini boss draws one each time.
    bool hasTwoAttacks = false;
    /// The mini boss's only skill variant. Without one it draws 0 or 1 each time.
    std::optional<int> miniBossSkill;

    float dustScale = 1;
    float miniBossDustScale = dustScale;
};

/// Families are numbered from 1.
const KitTraits& TraitsOf(int family);

}  // namespace ember

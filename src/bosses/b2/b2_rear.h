#pragma once

#include "battle/enemy/enemy_attack.h"
#include "bosses/boss_wait.h"

namespace ember {

class Skeleton;

/// A toothed wheel that drops on a chain and grinds the ground. Its fall throws a hero; the grinding only hurts. It is
/// no bullet that a hero could destroy, for its boss waits on it.
class B2_Rear final : public Component {
public:
    B2_Rear();

    /// Tells whoever waits on it once it has been hauled up again.
    void OnInstance(float damage, BossWait waiting);

private:
    Ref<Skeleton> skeleAnim_;
    Ref<EnemyAttack> at_;
    Ref<Object> sparks_;
};

}  // namespace ember

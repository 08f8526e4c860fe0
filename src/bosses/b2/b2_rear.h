#pragma once

#include "battle/enemy/enemy_attack.h"

namespace ember {

class B2_PlayAnimation;
class Skeleton;

/// A toothed wheel that drops on a chain and grinds the ground. Its fall throws a hero; the grinding only hurts. It is
/// no bullet that a hero could destroy, for its boss waits on it.
class B2_Rear final : public Component {
public:
    B2_Rear();

    /// When it has been hauled up again, `waiting`, if that is a boss, calls the next.
    void OnInstance(float damage, Ref<B2_PlayAnimation> waiting);

private:
    Ref<Skeleton> skeleAnim_;
    Ref<EnemyAttack> at_;
    Ref<Object> sparks_;
};

}  // namespace ember

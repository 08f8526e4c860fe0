#pragma once

#include "engine/scene/component.h"

namespace ember {

class Entity;
class Skeleton;

/// Shows stars circling over a fighter's head for as long as it stands stunned.
class StunStars : public Component {
public:
    StunStars(const Entity& fighter, const Skeleton& skeleton) : fighter_(fighter), skeleton_(skeleton) {}

    void LateUpdate() override;

private:
    Vec2 Head() const;

    const Entity& fighter_;
    const Skeleton& skeleton_;
    Ref<Object> stars_;  ///< Made at the first stun.
};

}  // namespace ember

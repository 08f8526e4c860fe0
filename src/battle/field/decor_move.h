#pragma once

#include "engine/scene/component.h"

namespace ember {

class Effect;

/// A pooled puff of dust that a dash leaves behind: one of three, played once, after which it returns to its pool.
class Decor_Move final : public Component {
public:
    Decor_Move();

    /// Plays one of the three at that pace.
    void OnInstance(float speed);

private:
    Ref<Effect> look_;
};

/// The template of `PlayerCompositeType::Decor`.
void RegisterDecor();

}  // namespace ember

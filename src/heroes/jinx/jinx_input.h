#pragma once

#include "battle/hero/get_input.h"

namespace ember {

class JinX_PlayAnimation;

/// The attack button may be held: an attack that a press began turns into the minigun while it stays down, and under
/// the minigun the move buttons turn her and walk her slowly.
class JinX_Input final : public GetInput {
public:
    static constexpr float kMinigunWalkShare = 0.6f;

    bool isKeepA = false;  ///< The attack button is held since it began an attack.
    Ref<JinX_PlayAnimation> jinx;

    void OnCreate() override;

protected:
    void GetInputInAndroid() override;

private:
    void WalkOnAttack4();
};

}  // namespace ember

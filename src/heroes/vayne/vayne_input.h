#pragma once

#include "battle/hero/get_input.h"

namespace ember {

class VaynePlayAnimation;

/// Vayne's buttons: a skill-lock does not stop her skills, and in R a press of the attack during an empowered shot
/// asks for the next one, which follows at the shot's "call".
class Vayne_Input final : public GetInput {
public:
    Ref<VaynePlayAnimation> vayne;

    void OnCreate() override;

private:
    bool CanUseSkill(Skill skill) const override;
    bool QueueCombo() override;
};

}  // namespace ember

#pragma once

#include "battle/hero/get_input.h"

namespace ember {

class Jhin_PlayAnimation;

/// The attack button fires only while the magazine holds a shot, and the third shot can queue the fourth.
class Jhin_Input final : public GetInput {
public:
    void OnCreate() override;

protected:
    bool WantsAttack() const override;
    bool QueueCombo() override;

private:
    Ref<Jhin_PlayAnimation> jhin_;
};

}  // namespace ember

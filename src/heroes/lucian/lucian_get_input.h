#pragma once

#include "battle/hero/get_input.h"

namespace ember {

class Lucian_PlayerPlayAnimation;

/// During the barrage a move button turns Lucian that way, and holding it makes him step back from it, firing on.
class Lucian_GetInput final : public GetInput {
public:
    static constexpr float kUltStepShare = 0.7f;  ///< Of his walking speed.

    int ultDirection = -1;  ///< Of his steps during the barrage, relative to his facing.

    void OnCreate() override;

private:
    void GetInputInAndroid() override;

    Ref<Lucian_PlayerPlayAnimation> lucian_Anim;
};

}  // namespace ember

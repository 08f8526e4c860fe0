#pragma once

#include "battle/hero/get_input.h"

namespace ember {

class Vi_PlayAnimation;

/// While Q charges, Vi does nothing but walk slowly and turn with the move buttons; letting Q go throws the punch.
class Vi_Input final : public GetInput {
public:
    static constexpr float speedOnQ = 0.4f;  ///< Her walking speed while charging, as a share of her own.

    void OnCreate() override;

private:
    void GetInputInAndroid() override;

    Ref<Vi_PlayAnimation> vi;
};

}  // namespace ember

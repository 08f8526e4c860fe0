#pragma once

#include "battle/hero/get_input.h"

namespace ember {

class Pyke_PlayAnimation;

/// While Q is held, the move buttons walk him slowly and letting go of Q throws; nothing else answers. While W hides
/// him, he walks quicker, and the rest of the step is as ever.
class Pyke_Input final : public GetInput {
public:
    Ref<Pyke_PlayAnimation> pyke;

    void OnCreate() override;

protected:
    void GetInputInAndroid() override;
};

}  // namespace ember

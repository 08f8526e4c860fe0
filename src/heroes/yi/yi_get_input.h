#pragma once

#include "battle/hero/get_input.h"

namespace ember {

/// Lets W, Q or E break Yi's meditation off.
class Yi_GetInput final : public GetInput {
private:
    void GetInputInAndroid() override;
};

}  // namespace ember

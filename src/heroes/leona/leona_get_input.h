#pragma once

#include "battle/hero/get_input.h"

namespace ember {

/// Lets Q or E cut the opening of Leona's guard short.
class Leona_GetInput final : public GetInput {
private:
    void GetInputInAndroid() override;
};

}  // namespace ember

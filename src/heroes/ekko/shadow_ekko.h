#pragma once

#include "engine/scene/component.h"

namespace ember {

/// Where Ekko was at one moment, and whether he was walking.
struct Footstep {
    double time = 0;
    float x = 0;
    float facing = 1;
    bool isWalking = false;
};

/// Ekko's shadow: it walks his path a few moments behind him, for R to take him back to.
class ShadowEkko_Input final : public Component {
public:
    static constexpr float kFollowRate = 5;  ///< Of the way to its next step, each second.

    bool isR = false;  ///< Held where it is for Ekko's R.

    /// Takes the next step of Ekko's path.
    void GetInput(const Footstep& step);
    void GetR() { isR = true; }
    void Flip();

    void OnCreate() override;
    void Update() override;

private:
    float nextPos_ = 0;
    bool isWalking_ = false;
    bool isIdle_ = true;
};

/// For the template of the shadow.
void BuildShadowEkko(Object& object);

}  // namespace ember

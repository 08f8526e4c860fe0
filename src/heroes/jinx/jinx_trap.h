#pragma once

#include "battle/hero/skill_object.h"

namespace ember {

/// One of E's traps: it is thrown to a spot on the ground, lies armed there a moment, and snaps, hurting every enemy
/// that is in it or steps into it while the jaws close.
class JinX_Trap final : public SkillObject {
public:
    static constexpr float kTimeMove = 0.4f;

    float timeArmed = 0.8f;  ///< From its landing to its snap.

    /// Throws it from where it was taken to `destination`. Call after `Cast`.
    void Throw(Vec2 destination);

private:
    void Arm();
    void Snap();

    TimerOwner timers_;  // A trap taken anew forgets the flight and the fuse of its last use.
};

}  // namespace ember

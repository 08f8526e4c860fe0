#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

/// Where Ekko was at one moment, and whether he was walking.
struct Footstep {
    double time = 0;
    float x = 0;
    float facing = 1;
    bool isWalking = false;
};

/// The steps the shadow has yet to walk, oldest first. It keeps them in a ring that grows only when slow motion packs
/// more steps into the delay than ever before, so that a step of play allocates nothing.
class Replay {
public:
    explicit Replay(int capacity) : steps_(capacity) {}

    bool Empty() const { return count_ == 0; }
    int Size() const { return count_; }
    const Footstep& Front() const { return steps_[head_]; }
    void PushBack(const Footstep& step);
    void PopFront();
    void Clear() { head_ = count_ = 0; }

private:
    std::vector<Footstep> steps_;
    int head_ = 0, count_ = 0;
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

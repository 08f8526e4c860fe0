/*
 * Holds the settings that `Tween` writes and the playing state that `Seek` reads and updates.
 * Children belong to their sequence, not to the scheduler.
 */
#pragma once

#include "engine/time/scheduler.h"
#include "engine/time/tween.h"

namespace ember {

/// The state behind a `Tween`. A delayed call is a tween that applies nothing; a sequence, one with children.
class TweenTask final : public Task {
public:
    TweenTask(TimerOwner* owner, float seconds, const Tracked* tweened = nullptr);

    void Complete();
    void Append(std::unique_ptr<TweenTask> child);
    void Join(std::unique_ptr<TweenTask> child);

    std::function<void(float)> apply;
    Action onUpdate;
    Action onComplete;
    // Seconds of one pass, without the delay; never negative at construction. A sequence lengthens
    // it as children are added.
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool paused = false;

private:
    struct Child {
        // Seconds from the start of the sequence's pass; the child's own delay comes on top.
        float start;
        std::unique_ptr<TweenTask> task;
    };

    void Advance() override;
    void Seek(double time);
    void ShowProgress(float progress);
    void RewindChildren();
    // An endless tween counts as a single pass.
    float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    Lifetime targetLife_;
    std::vector<Child> children_;
    float lastAppendedAt_ = 0;
    // Includes the delay, and runs on across loops.
    double elapsed_ = 0;
    // The pass last shown; a change tells `Seek` to rewind the children.
    int loop_ = 0;
};

}  // namespace ember

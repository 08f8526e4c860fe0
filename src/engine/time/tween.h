#pragma once

#include <functional>

#include "engine/base/ease.h"
#include "engine/scene/ref.h"

namespace ember {

using Action = std::function<void()>;

class TweenTask;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Names a tween, sequence, delayed call or invoke. Always safe to use: an empty or finished one does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenTask> task) : task_(task) {}

    /// `Ease::OutQuad` unless set.
    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    /// Runs on the real clock, through pause and slow motion.
    Tween SetRealTime();
    Tween OnUpdate(Action action);
    Tween OnComplete(Action action);

    /// Neither finished nor killed; a paused tween is still active.
    bool IsActive() const;
    void Pause();
    void Resume();
    /// Stops where it is, without the completion callback.
    void Kill();
    /// Jumps to the end and runs the completion callback.
    void Complete();

protected:
    TweenTask* ActiveTask() const;

private:
    friend class Sequence;
    Ref<TweenTask> task_;
};

/// Plays tweens one after another or side by side, on its own clock. It takes over those handed to it.
class Sequence : public Tween {
public:
    using Tween::Tween;

    Sequence Append(Tween tween);
    /// Starts together with the last one appended.
    Sequence Join(Tween tween);
    Sequence AppendInterval(float seconds);
    Sequence AppendCallback(Action action);
};

}  // namespace ember

#pragma once

#include <functional>
#include <string>

namespace ember {

struct Animation;
class TrackEntry;

using EntryCallback = std::function<void(TrackEntry&)>;
using EventCallback = std::function<void(TrackEntry&, const std::string& event)>;

/// One playing of an animation on a track. Set it up where `SetAnimation` returns it and read it in callbacks, but do
/// not keep it: once cleared or replaced it is reused. It does outlive any callback that replaces it.
class TrackEntry {
public:
    float timeScale = 1;
    EventCallback onEvent;     ///< Called before the skeleton's listeners.
    EntryCallback onComplete;  ///< Likewise; at the end of every loop.

    const std::string& Name() const;
    const Animation& Played() const { return *animation_; }
    int Track() const { return track_; }
    bool Loops() const { return loop_; }

    /// Seconds into the animation, and its length, both at time scale 1.
    float Time() const { return time_; }
    float Duration() const;

    /// An entry that does not loop stays on its track after its end, holding its last pose.
    bool IsComplete() const { return complete_; }

private:
    friend class Tracks;

    const Animation* animation_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    bool complete_ = false;
    float time_ = 0;
    float due_ = 0;     // Where this step takes the entry, counted from the start of the loop being reported.
    float swept_ = -1;  // Where this step began; negative until the entry's first step.
    size_t nextEvent_ = 0;
};

}  // namespace ember

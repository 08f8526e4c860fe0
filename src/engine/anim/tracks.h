#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/anim/track_entry.h"

namespace ember {

struct BoxWindow;

inline constexpr int kTrackCount = 6;

/// The animations playing on one skeleton, their clocks, and the order in which their callbacks come.
class Tracks {
public:
    class Observer {
    public:
        virtual void OnStart(TrackEntry& entry) = 0;
        virtual void OnEvent(TrackEntry& entry, const std::string& event) = 0;
        virtual void OnComplete(TrackEntry& entry) = 0;
        /// While this is false, what is due waits.
        virtual bool IsAwake() const = 0;

    protected:
        ~Observer() = default;
    };

    explicit Tracks(Observer& observer) : observer_(observer) {}

    TrackEntry& Set(int track, const Animation& animation, bool loop);
    void Clear(int track);
    void ClearAll();
    TrackEntry* Current(int track) const;
    bool Empty() const;

    /// Moves the clocks. Nothing is called until `Report`, so that callbacks find the figure already posed.
    void Advance(float seconds);
    /// Calls back, track by track, for all that `Advance` passed.
    void Report();

    /// Writes what the tracks key, the lowest first.
    void Apply(std::span<float> channels) const;
    /// The window of that box which the last step touched, however briefly; null if the box is off.
    const BoxWindow* OpenWindow(int box) const;

private:
    void Report(TrackEntry& entry);
    bool Plays(const TrackEntry& entry) const { return current_[entry.track_] == &entry; }
    TrackEntry& FreeEntry();

    Observer& observer_;
    std::array<TrackEntry*, kTrackCount> current_{};
    std::vector<std::unique_ptr<TrackEntry>> entries_;
    std::vector<const TrackEntry*> reporting_;  // Entries whose callbacks are running, and so not free for reuse.
};

}  // namespace ember

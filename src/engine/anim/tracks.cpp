/*
 * Turns elapsed time into callbacks, keyed channels and open box windows. In a step, `Advance`
 * moves the clocks silently, and `Report` then works through the time passed, one event or loop
 * end after another. Callbacks may set or clear tracks meanwhile, so an entry is checked against
 * `current_` before it is used further, and entries being reported are kept from reuse.
 */
#include "engine/anim/tracks.h"

#include "engine/anim/animation.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

/// Thirty steps of 1/60 s do not quite add up to half a second.
constexpr float kTimeSlack = 1e-4f;

size_t Checked(int track) {
    if (track < 0 || track >= kTrackCount) Fatal("there is no animation track {}", track);
    return static_cast<size_t>(track);
}

}  // namespace

const std::string& TrackEntry::Name() const { return animation_->name; }
float TrackEntry::Duration() const { return animation_->duration; }

TrackEntry& Tracks::Set(int track, const Animation& animation, bool loop) {
    TrackEntry& entry = FreeEntry();
    // A reused entry still has its former callbacks and clocks. Wiping it also returns `swept_` to
    // -1, the mark of an entry that has not been stepped.
    entry = {};
    entry.animation_ = &animation;
    entry.track_ = track;
    entry.loop_ = loop;
    current_[Checked(track)] = &entry;

    // Should `OnStart` replace this entry, the nested `Set` must not be handed the same object.
    reporting_.push_back(&entry);
    observer_.OnStart(entry);
    reporting_.pop_back();
    return entry;
}

void Tracks::Clear(int track) { current_[Checked(track)] = nullptr; }
void Tracks::ClearAll() { current_ = {}; }
TrackEntry* Tracks::Current(int track) const { return current_[Checked(track)]; }
bool Tracks::Empty() const { return std::ranges::count(current_, nullptr) == kTrackCount; }

TrackEntry& Tracks::FreeEntry() {
    for (const auto& entry : entries_) {
        if (!Plays(*entry) && std::ranges::count(reporting_, entry.get()) == 0) return *entry;
    }
    // The entries are held by pointer, so growth of the vector leaves those in `current_` where
    // they are.
    return *entries_.emplace_back(std::make_unique<TrackEntry>());
}

void Tracks::Advance(float seconds) {
    for (TrackEntry* entry : current_) {
        if (!entry) continue;
        // Done for finished entries too. Their sweep then shrinks to the end point, and windows
        // passed in the final step do not stay open.
        entry->swept_ = entry->time_;
        if (entry->complete_) continue;
        entry->due_ += std::max(seconds * entry->timeScale, 0.f);
        const float duration = entry->Duration();
        // With a duration of 0.5, a `due_` of 0.7 shows time 0.2 when looping and 0.5 when not.
        // `due_` itself keeps the 0.7 until `Report` has taken the loop off.
        entry->time_ = entry->loop_ ? std::fmod(entry->due_, duration) : std::min(entry->due_, duration);
    }
}

void Tracks::Report() {
    for (int track = 0; track < kTrackCount; ++track) {
        TrackEntry* entry = current_[track];
        if (!entry || entry->swept_ < 0) continue;  // Set by a callback of this very step.
        reporting_.push_back(entry);
        Report(*entry);
        reporting_.pop_back();
    }
}

void Tracks::Report(TrackEntry& entry) {
    const Animation& animation = entry.Played();
    // Tested again after every round, since a callback may end the entry or put the observer to
    // sleep. In sleep the rest stays in `due_` and `nextEvent_` for a later report.
    while (Plays(entry) && !entry.complete_ && observer_.IsAwake()) {
        const float reached = entry.due_ + kTimeSlack;
        if (entry.nextEvent_ < animation.events.size()) {
            const TimedEvent& event = animation.events[entry.nextEvent_];
            if (event.time > reached) return;
            ++entry.nextEvent_;
            if (entry.onEvent) entry.onEvent(entry, event.name);
            if (Plays(entry)) observer_.OnEvent(entry, event.name);
            continue;
        }

        // Reached only when no events are left, so an event at the very end comes before the
        // completion.
        if (animation.duration > reached) return;
        if (entry.loop_) {
            // Takes off one loop and goes round again: at a duration of 0.5, a `due_` of 1.2
            // reports two ends and then the events up to 0.2. The slack can end a loop slightly
            // early, hence the floor of 0.
            entry.due_ = std::max(entry.due_ - animation.duration, 0.f);
            entry.nextEvent_ = 0;
        } else {
            entry.complete_ = true;
            entry.time_ = animation.duration;
        }
        if (entry.onComplete) entry.onComplete(entry);
        if (Plays(entry)) observer_.OnComplete(entry);
    }
}

void Tracks::Apply(std::span<float> channels) const {
    for (const TrackEntry* entry : current_) {
        if (entry) entry->Played().Apply(entry->time_, channels);
    }
}

const BoxWindow* Tracks::OpenWindow(int box) const {
    const BoxWindow* open = nullptr;
    for (const TrackEntry* entry : current_) {
        // An entry that has had no step has not yet raised the event that arms its box.
        if (!entry || entry->swept_ < 0) continue;
        const bool wrapped = entry->time_ < entry->swept_;
        for (const BoxWindow& window : entry->Played().boxes) {
            if (window.index != box) continue;
            const bool begun = entry->time_ + kTimeSlack >= window.start;
            const bool unfinished = entry->swept_ + kTimeSlack < window.end;
            // Normally a window must have begun by now and not have ended when the step began.
            // After a wrap either is enough: a step from 0.9 to 0.1 in a loop of 1 touches a
            // window of 0.95 to 1 and one of 0 to 0.2. The last match wins, so higher tracks
            // override lower ones.
            if (wrapped ? begun || unfinished : begun && unfinished) open = &window;
        }
    }
    return open;
}

}  // namespace ember

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/hearing.h"
#include "core/events/event_id.h"
#include "engine/audio/audio_recorder.h"
#include "engine/base/math.h"
#include "engine/platform/clock.h"
#include "engine/platform/display.h"
#include "engine/render/frame_stats.h"
#include "engine/render/stage.h"

namespace ember {

class Game;
class Offscreen;

/// What a recording came to.
struct Recording {
    AudioRecorder::Tally tally;
    bake::Hearing heard;  ///< The file, measured.
};

struct PlaytestOptions {
    std::string saveFolder;  ///< Empty: a new temporary one.
    uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string now = "03/01/2026 12:00:00";
};

/// A new, empty folder, which is the caller's to remove.
std::string MakeTemporaryFolder();

/// The real game without a window, faster than real time, touched as a player would touch it. It starts on the
/// first frame of the main scene. Whatever a player could not do is a `FatalError`.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options = {});
    ~Playtest();

    // Time.

    void Step();
    void Wait(float seconds);
    /// Steps until `done` holds; false if the time runs out first.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& done, float seconds);
    /// Steps until the event has been posted since the last `Until`.
    void Until(EventID id, float seconds);
    /// How often the event has been posted since the launch.
    int TimesPosted(EventID id) const { return timesPosted_[static_cast<size_t>(id)]; }
    /// The events posted since they were last forgotten.
    std::span<const EventID> RecentEvents() const { return std::span(events_).subspan(recentFrom_); }
    void ForgetRecentEvents() { recentFrom_ = events_.size(); }
    /// Moves the wall clock alone.
    void PassHours(float hours);
    /// Quits as closing the window does. Nothing but `Relaunch` may follow.
    void Quit();
    /// Quits, lets the hours pass, and starts again on the same save.
    void Relaunch(float hours = 0);
    /// Ends the game as a kill would, storing nothing more, and starts it again on the same save.
    void KillAndRelaunch();

    // Fingers. `nth` counts the visible objects of that name from 1.

    bool CanTap(std::string_view name, int nth = 1) const;
    void Tap(std::string_view name, int nth = 1) { TapAt(TouchPoint(name, nth)); }
    /// In design pixels from the centre of the screen, y up.
    void TapAt(Vec2 point);
    void Drag(std::string_view name, Vec2 distance);
    /// Puts a finger of its own on a battle button, and leaves it there.
    void Press(std::string_view button);
    void Release(std::string_view button);
    bool IsHolding(std::string_view button) const;
    void ReleaseAll();
    /// Dismisses popups until none is left.
    void ClosePopups();

    // Pictures.

    FrameStats Draw(const DrawFunction& draw = DrawWorld);
    void Shot(const std::string& pngPath);

    /// Runs after every step.
    std::function<void()> afterStep;
    /// If set, it is handed each step to run, and so can measure it.
    std::function<void(const std::function<void()>& step)> aroundStep;

    const PlaytestOptions& Options() const { return options_; }

    // Ears.

    /// Mixes all that the game plays from now on into a WAV file, in step with the game, until `StopRecording`.
    void Record(const std::string& wavPath);
    /// Finishes the file and measures it; nothing if there is no recording.
    std::optional<Recording> StopRecording();

private:
    struct HeldButton {
        std::string name;
        int finger;
        Vec2 position;
    };

    void Launch();
    Vec2 TouchPoint(std::string_view name, int nth) const;

    PlaytestOptions options_;
    bool ownsSaveFolder_;
    ManualClock clock_;
    std::unique_ptr<Offscreen> screen_;  // Opened by the first picture.
    std::unique_ptr<Game> game_;
    std::unique_ptr<AudioRecorder> recorder_;
    std::string recording_;
    int launches_ = 0;
    int lastFinger_ = 0;
    std::vector<HeldButton> held_;
    std::vector<EventID> events_;
    std::array<int, EnumCount<EventID>()> timesPosted_{};
    size_t untilFrom_ = 0;
    size_t recentFrom_ = 0;
};

}  // namespace ember

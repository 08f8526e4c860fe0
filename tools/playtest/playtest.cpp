/*
 * Keeps one game running and plays it by finger. Time passes through `Step`, which waits, taps and
 * drags all call, and which also moves the recorder and the manual clock. An observer set at
 * launch logs posted events, and `Until` and the recent events read that log through two separate
 * cursors. Names are turned into screen points, and a touch that would not reach its widget is
 * fatal.
 */
#include "playtest/playtest.h"

#include <cstdlib>
#include <filesystem>

#include "app/game.h"
#include "core/events/event_bus.h"
#include "core/screen/popup.h"
#include "engine/base/fatal.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/screen.h"
#include "engine/render/stage.h"
#include "engine/ui/ui_query.h"

namespace ember {
namespace {

constexpr int kDragSteps = 12;
constexpr int kPopupAttempts = 20;
constexpr float kPopupFade = 0.3f;

// Looked up on each call instead of being kept, since a relaunch builds a new game.
Input& Fingers() { return World::Current().Use<Input>(); }

LocalTime ParseNow(const std::string& text) {
    const std::optional<LocalTime> now = ParseTimeStamp(text);
    if (!now) Fatal("\"{}\" is not a time such as \"03/31/2026 18:00:00\"", text);
    return *now;
}

const Widget* NthVisible(std::string_view name, int nth) {
    const std::vector<Widget*> found = FindVisible(name);
    // Counts from 1: of three matches, 2 gives `found[1]`, while 0 and 4 give null.
    return nth >= 1 && nth <= std::ssize(found) ? found[nth - 1] : nullptr;
}

bool ShowsPopup(const std::vector<Object*>& objects) {
    return std::ranges::any_of(objects, [](const Object* object) {
        // The search does not go below an inactive object, so a popup under a hidden parent does
        // not count.
        return object->IsActive() && (object->Find<Popup>() || ShowsPopup(object->Children()));
    });
}

/// Whatever a popup's way out is called, it takes Escape.
const Widget* ReachableCloseButton() {
    for (const Widget* widget : VisibleWidgets()) {
        const auto* button = dynamic_cast<const Button*>(widget);
        // With popups stacked, the reach test passes over a button that another popup covers, so
        // the one in front is closed first.
        if (button && std::ranges::count(button->keys, Key::Escape) && button->object.FindInParents<Popup>() &&
            TouchReaches(*button))
            return button;
    }
    return nullptr;
}

}  // namespace

std::string MakeTemporaryFolder() {
    // `mkdtemp` replaces the six X's in place, so after the call this string holds the folder's
    // real name.
    std::string path = std::filesystem::temp_directory_path() / "emberwake-XXXXXX";
    if (!mkdtemp(path.data())) Fatal("cannot make the folder {}", path);
    return path;
}

// Ownership is decided while the folder's name is still as the caller gave it; the body fills it
// in afterwards. This relies on `options_` being declared before the members that read it.
Playtest::Playtest(PlaytestOptions options)
    : options_(std::move(options)), ownsSaveFolder_(options_.saveFolder.empty()), clock_(ParseNow(options_.now)) {
    if (ownsSaveFolder_) options_.saveFolder = MakeTemporaryFolder();
    Launch();
}

Playtest::~Playtest() {
    // The game and the recorder go before the folder that the game saves into. The error code
    // keeps a failed removal from throwing out of a destructor.
    game_.reset();
    recorder_.reset();
    std::error_code ignored;
    if (ownsSaveFolder_) std::filesystem::remove_all(options_.saveFolder, ignored);
}

void Playtest::Launch() {
    held_.clear();
    events_.clear();
    // Both are positions in `events_`, so they must return to zero whenever it is cleared.
    untilFrom_ = recentFrom_ = 0;
    timesPosted_ = {};
    // Callers let go of the old game first; otherwise the new one would be built while the old one
    // still lived. Successive launches use successive seeds: 5, then 6, then 7.
    game_ = std::make_unique<Game>(GameSetup{.dataPath = options_.saveFolder,
                                             .clock = clock_,
                                             .seed = options_.seed + launches_++,
                                             .designSize = DesignSizeFor({options_.width, options_.height}),
                                             .durability = Durability::ProcessEnd});
    // Set before the main scene opens, so that the events posted by its opening are logged and
    // counted.
    EventDispatcher::Instance().observer = [this](EventID id) {
        events_.push_back(id);
        ++timesPosted_[static_cast<size_t>(id)];
    };
    game_->OpenMainScene();
    Step();
}

void Playtest::Quit() {
    if (game_) game_->Quit();
    game_.reset();
}

void Playtest::Relaunch(float hours) {
    Quit();
    PassHours(hours);
    Launch();
}

void Playtest::KillAndRelaunch() {
    game_.reset();
    Launch();
}

void Playtest::PassHours(float hours) { clock_.Advance(std::llround(hours * kSecondsPerHour)); }

void Playtest::Step() {
    World& world = World::Current();
    aroundStep ? aroundStep([&] { world.Step(); }) : world.Step();
    if (recorder_) recorder_->CatchUp();
    // The wall clock gains a second per `kStepsPerSecond` frames, so it follows the game's time
    // however fast the steps run.
    if (world.Frame() % kStepsPerSecond == 0) clock_.Advance(1);
    if (afterStep) afterStep();
}

void Playtest::Wait(float seconds) {
    // Rounds to the nearest whole step, so less than half a step waits for nothing.
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0; --steps) Step();
}

bool Playtest::WaitFor(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first step and again after the last one. With 0 seconds
    // it can still succeed, if it already holds.
    for (long steps = std::lround(seconds * kStepsPerSecond); !done(); --steps) {
        if (steps <= 0) return false;
        Step();
    }
    return true;
}

void Playtest::Until(EventID id, float seconds) {
    const auto arrived = [&] {
        // The cursor also passes the events that do not match. After A, B, A, waiting for B leaves
        // it on the last A, which the next wait for A finds without a step.
        while (untilFrom_ < events_.size()) {
            if (events_[untilFrom_++] == id) return true;
        }
        return false;
    };
    if (!WaitFor(arrived, seconds)) Fatal("{} was not posted within {} s", NameOf(id), seconds);
}

bool Playtest::CanTap(std::string_view name, int nth) const {
    const Widget* widget = NthVisible(name, nth);
    return widget && TouchReaches(*widget);
}

Vec2 Playtest::TouchPoint(std::string_view name, int nth) const {
    const Widget* widget = NthVisible(name, nth);
    if (!widget) Fatal("no \"{}\" number {} is visible", name, nth);
    const Vec2 point = ScreenCenter(*widget);
    if (!TouchReaches(*widget)) {
        const Widget* cover = WidgetAt(point);
        Fatal("\"{}\" is covered by \"{}\"", name, cover ? cover->object.name : "nothing, but takes no touches");
    }
    return point;
}

void Playtest::TapAt(Vec2 point) {
    // Each touch takes a new id, so a tap does not disturb the fingers that hold buttons. The step
    // between press and release lets the game see the finger down.
    Fingers().PressFinger(++lastFinger_, point);
    Step();
    Fingers().ReleaseFinger(lastFinger_, point);
    Step();
}

void Playtest::Drag(std::string_view name, Vec2 distance) {
    const Vec2 from = TouchPoint(name, 1);
    Fingers().PressFinger(++lastFinger_, from);
    // Makes 13 moves, from the starting point itself to the full distance: 120 pixels advance by
    // 10 a step.
    for (int i = 0; i <= kDragSteps; ++i) {
        Fingers().MoveFinger(lastFinger_, from + distance * (static_cast<float>(i) / kDragSteps));
        Step();
    }
    Fingers().ReleaseFinger(lastFinger_, from + distance);
    Step();
}

void Playtest::Press(std::string_view button) {
    if (IsHolding(button)) return;
    const Vec2 point = TouchPoint(button, 1);
    // No step follows here or in `Release`, so several buttons can change within the same step.
    // The point is stored because the release uses it, even if the button has since moved or
    // vanished.
    held_.push_back({std::string(button), ++lastFinger_, point});
    Fingers().PressFinger(lastFinger_, point);
}

void Playtest::Release(std::string_view button) {
    const auto held = std::ranges::find(held_, button, &HeldButton::name);
    if (held == held_.end()) return;
    Fingers().ReleaseFinger(held->finger, held->position);
    // `ReleaseAll` passes the name of the very entry erased here, so `button` must not be read
    // after this.
    held_.erase(held);
}

bool Playtest::IsHolding(std::string_view button) const {
    return std::ranges::find(held_, button, &HeldButton::name) != held_.end();
}

void Playtest::ReleaseAll() {
    while (!held_.empty()) Release(held_.back().name);
}

void Playtest::ClosePopups() {
    for (int attempt = 0; attempt < kPopupAttempts; ++attempt) {
        if (!ShowsPopup(World::Current().Roots())) return;
        // Lets a popup fade in or out before looking for its button. If none is in reach yet, the
        // next attempt looks again.
        Wait(kPopupFade);
        if (const Widget* close = ReachableCloseButton()) TapAt(ScreenCenter(*close));
    }
    Fatal("a popup does not close");
}

void Playtest::Record(const std::string& wavPath) {
    StopRecording();
    recorder_ = std::make_unique<AudioRecorder>(wavPath);
    recording_ = wavPath;
}

std::optional<Recording> Playtest::StopRecording() {
    if (!recorder_) return std::nullopt;
    recorder_->CatchUp();
    // The totals are taken first, because the recorder must be gone before its file is read back.
    const AudioRecorder::Tally tally = recorder_->Totals();
    recorder_.reset();
    const std::optional<std::string> file = ReadFile(recording_);
    if (!file) Fatal("cannot read {}", recording_);
    int channels = 0;
    const bake::Samples samples = bake::ReadWave(*file, channels);
    return Recording{tally, bake::Hear(samples, channels)};
}

FrameStats Playtest::Draw(const DrawFunction& draw) {
    if (!screen_) screen_ = std::make_unique<Offscreen>(options_.width, options_.height);
    return screen_->Draw(draw);
}

void Playtest::Shot(const std::string& pngPath) {
    // Also makes sure that `screen_` exists for the next line.
    Draw();
    screen_->SavePng(pngPath);
}

}  // namespace ember

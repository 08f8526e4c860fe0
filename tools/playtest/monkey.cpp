/*
 * Plays at random by feeding the input layer directly and stepping the game in between. One loop
 * acts, rests and checks the save until its time is up; the other hammers keys until its time is
 * up or the fight closes, then lets go of what is still down. Both draw from a generator of their
 * own, seeded from the playtest's seed and the current frame.
 */
#include "playtest/monkey.h"

#include "battle/fighter/fight.h"
#include "core/save/game_manager.h"
#include "core/save/save_invariants.h"
#include "core/tables/tables.h"
#include "engine/base/fatal.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_query.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

// `Playtest` numbers its own fingers upwards from 1, so starting at a million keeps these ids
// apart from a button that a script still holds.
constexpr FingerId kFirstFinger = 1'000'000;
constexpr int kFingers = 2;
constexpr Key kKeys[] = {Key::A,    Key::Q,     Key::W,  Key::E,     Key::R,   Key::F,     Key::G,
                         Key::Left, Key::Right, Key::Up, Key::Space, Key::Tab, Key::Escape};

class Monkey {
public:
    /// Its own numbers, so that it does not disturb the game's.
    explicit Monkey(Playtest& game) : game_(game), random_(game.Options().seed * 7919 + World::Current().Frame()) {}

    void Act() {
        // One roll is compared with rising limits, so a branch's chance is the gap to the limit
        // before it. A roll of 0.7 fails 0.6 and 0.68 and taps with two fingers; the 0.14 left
        // above 0.86 goes to the keys.
        const float roll = random_.Value();
        if (roll < 0.6f) return Tap(ReachableButton(), random_.Chance(0.2f) ? 2 : 1);
        if (roll < 0.68f) return Tap(Anywhere(), 1);
        if (roll < 0.74f) return TapTwoAtOnce();
        if (roll < 0.8f) return Drag();
        if (roll < 0.82f) return input_.TurnWheel(Anywhere(), {0, random_.Range(-3, 3)});
        if (roll < 0.83f) return input_.LoseFocus();
        if (roll < 0.86f) return game_.Wait(random_.Range(0, 3));

        const Key key = random_.Pick(kKeys);
        input_.PressKey(key);
        game_.Wait(random_.Range(0, 0.5f));
        input_.ReleaseKey(key);
    }

    void Mash() {
        const Key key = random_.Pick(kKeys);
        // Escape is never pressed here. It becomes a pause through the buttons, and in most cases
        // nothing at all, after which the caller's loop draws again.
        if (key == Key::Escape) return PauseAWhile();
        input_.PressKey(key);
        game_.Wait(random_.Range(0, 0.2f));
        // A move key often stays down while the others are pressed.
        if ((key != Key::Left && key != Key::Right) || random_.Chance(0.5f)) input_.ReleaseKey(key);
    }

    // The lower bound is a step's length, so the game moves on even after an act that merely
    // turned the wheel or dropped the focus.
    void Rest() { game_.Wait(random_.Range(kStepSeconds, 0.25f)); }

private:
    void PauseAWhile() {
        if (!random_.Chance(0.1f) || !game_.CanTap("pauseBtn")) return;
        game_.Tap("pauseBtn");
        game_.Wait(random_.Range(0.3f, 3));
        if (game_.CanTap("btnResume")) game_.Tap("btnResume");
    }

    // Points are measured from the centre, hence shares from -0.5 to 0.5: a width of 1280 gives x
    // from -640 to 640.
    Vec2 Anywhere() { return ScreenSize() * Vec2{random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f)}; }

    Vec2 ReachableButton() {
        std::vector<Widget*> widgets = VisibleWidgets();
        // After the shuffle the first button that passes is a random one. With none in reach, any
        // point will do, so callers need not handle an empty result.
        random_.Shuffle(widgets);
        for (const Widget* widget : widgets) {
            if (dynamic_cast<const Button*>(widget) && TouchReaches(*widget)) return ScreenCenter(*widget);
        }
        return Anywhere();
    }

    void Tap(Vec2 point, int times) {
        for (int i = 0; i < times; ++i) {
            input_.PressFinger(kFirstFinger, point);
            game_.Step();
            input_.ReleaseFinger(kFirstFinger, point);
            game_.Step();
        }
    }

    void TapTwoAtOnce() {
        const Vec2 points[kFingers] = {ReachableButton(), ReachableButton()};
        // Both fingers go down with no step in between, so the game meets them together. The two
        // points are drawn separately and may be the same button.
        for (int i = 0; i < kFingers; ++i) input_.PressFinger(kFirstFinger + i, points[i]);
        Rest();
        for (int i = 0; i < kFingers; ++i) input_.ReleaseFinger(kFirstFinger + i, points[i]);
    }

    void Drag() {
        const Vec2 from = ReachableButton(), to = Anywhere();
        input_.PressFinger(kFirstFinger, from);
        // A step comes before each move, so the press is seen at its starting point first. Over
        // 100 pixels the finger stops at 20, 50, 80 and 100.
        for (const float share : {0.2f, 0.5f, 0.8f, 1.f}) {
            game_.Step();
            input_.MoveFinger(kFirstFinger, Lerp(from, to, share));
        }
        input_.ReleaseFinger(kFirstFinger, to);
    }

    Playtest& game_;
    Random random_;
    Input& input_ = World::Current().Use<Input>();
};

}  // namespace

void RunMonkey(Playtest& game, float seconds) {
    Monkey monkey(game);
    for (const double end = RealTime() + seconds; RealTime() < end;) {
        monkey.Act();
        monkey.Rest();
        CheckSave();
    }
}

void RunMasher(Playtest& game, float seconds) {
    Monkey monkey(game);
    for (const double end = RealTime() + seconds; RealTime() < end && Fight::ins->IsOpen();) monkey.Mash();
    // `Mash` leaves a move key down about half the time. It must not stay down for whatever the
    // script does next, and the step after this lets the game notice the release.
    World::Current().Use<Input>().ReleaseHeld();
    game.Step();
}

void CheckSave() {
    const std::vector<std::string> broken = BrokenInvariants(*GameManager::ins, ShippedTables());
    if (!broken.empty()) Fatal("the save is broken after {:.1f} s: {}", RealTime(), broken.front());
}

}  // namespace ember

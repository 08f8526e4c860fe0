#pragma once

#include <array>
#include <string>

#include "battle/fighter/game_mode.h"
#include "engine/scene/component.h"

namespace ember {

struct Land;

enum class Outcome { Win, Loss };

/// What the battle needs of the controller of a mode.
class IModeController {
public:
    /// The pause panel's name for the running stage.
    virtual std::string StageTitle() const = 0;
    /// The stage is fought at the elite difficulty, which the panels mark beside its title.
    virtual bool IsElite() const { return false; }
    /// Where the stage is fought; none lets the field pick a land at random.
    virtual const Land* HomeLand() const { return nullptr; }
    /// Prepares the same stage again and runs its loading overlay. Progress is saved and the field is clear.
    virtual void Restart() = 0;
    /// The fight is decided or over: send in nothing more.
    virtual void StopSpawn() {}
    /// The outcome is known, some seconds before its panel opens. What is saved here survives quitting in between.
    virtual void OnDecided(Outcome /*outcome*/) {}
    /// The player has left through the pause panel, and the menu is showing its home page.
    virtual void OnLeftFromPause() {}

protected:
    virtual ~IModeController() = default;
};

/// The running fight: its mode, its one outcome, and the timers that must not outlive it. It hears the load
/// events before anything else does, and ends on the return to the menu.
///
///     if (fight.Decide(Outcome::Win)) fight.Timers().Invoke(5, [] { PostEvent<EventID::OnWinCampaignMode>(); });
class Fight final : public Component {
public:
    static inline Ref<Fight> ins;

    Fight() { ins = this; }

    /// Stays between fights.
    GameMode Mode() const { return mode_; }
    /// Loaded, and neither decided nor left.
    bool IsOpen() const { return state_ == State::Open; }
    bool IsDecided() const { return state_ == State::Won || state_ == State::Lost; }

    void SetController(GameMode mode, IModeController& controller);
    IModeController& Controller() const;

    /// Ends the fight before and sets the coming one's mode, which its first enemies are set up under.
    void Prepare(GameMode mode);
    /// Only the first outcome of a fight counts: false tells the caller to announce nothing.
    [[nodiscard]] bool Decide(Outcome outcome);
    /// Cancels the timers, stops the spawning and puts the time scale back.
    void End();

    /// The owner for result waits, hand-overs, slow motion and zoom.
    TimerOwner& Timers() { return timers_; }

    void OnCreate() override;

private:
    enum class State { Over, Open, Won, Lost };

    void Begin(GameMode mode);
    void Reset(State state);
    void StopSpawn();

    std::array<Ref<IModeController>, EnumCount<GameMode>()> controllers_;
    TimerOwner timers_;
    GameMode mode_ = GameMode::CampaignMode;
    State state_ = State::Over;
};

/// Calls `action` whenever a fight of any mode is loaded.
void OnEveryFightLoad(Component& owner, const std::function<void(GameMode)>& action);

}  // namespace ember

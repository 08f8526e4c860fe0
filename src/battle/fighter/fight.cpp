/*
 * Moves a fight through its states on load events and on calls from the battle. `Prepare` closes
 * the previous fight and sets the mode, a load event opens the new one, `Decide` settles it once,
 * and `End` closes it.
 */
#include "battle/fighter/fight.h"

#include "core/events/event_bus.h"

namespace ember {

void OnEveryFightLoad(Component& owner, const std::function<void(GameMode)>& action) {
    RegisterListener<EventID::OnLoadNewCampaign>(&owner, [=] { action(GameMode::CampaignMode); });
    RegisterListener<EventID::OnLoadNewBossMode>(&owner, [=] { action(GameMode::BossMode); });
    RegisterListener<EventID::OnLoadNewDefenseMode>(&owner, [=] { action(GameMode::DefenseMode); });
    RegisterListener<EventID::OnTryGame>(&owner, [=] { action(GameMode::Trial); });
}

void Fight::OnCreate() {
    OnEveryFightLoad(*this, [this](GameMode mode) { Begin(mode); });
    RegisterListener<EventID::OnShowMainMenu>(this, [this] { End(); });
}

void Fight::SetController(GameMode mode, IModeController& controller) {
    controllers_[static_cast<size_t>(mode)] = controller;
}

// Needs a controller set for the current mode, whereas `Decide` and `StopSpawn` do without one.
IModeController& Fight::Controller() const { return *controllers_[static_cast<size_t>(mode_)]; }

void Fight::Prepare(GameMode mode) {
    // Comes before the mode changes, so that the spawning stops at the old mode's controller.
    End();
    mode_ = mode;
}

void Fight::Begin(GameMode mode) {
    mode_ = mode;
    Reset(State::Open);
}

bool Fight::Decide(Outcome outcome) {
    if (!IsOpen()) return false;
    // Set before the controller is called, so a second `Decide` from in there returns false. The
    // timers keep running, as the result waits on them.
    state_ = outcome == Outcome::Win ? State::Won : State::Lost;
    StopSpawn();
    if (const auto& controller = controllers_[static_cast<size_t>(mode_)]) controller->OnDecided(outcome);
    return true;
}

void Fight::End() {
    if (IsOpen()) StopSpawn();
    Reset(State::Over);
}

void Fight::Reset(State state) {
    state_ = state;
    timers_.CancelTimers();
    SetTimeScale(1);
}

void Fight::StopSpawn() {
    if (const auto& controller = controllers_[static_cast<size_t>(mode_)]) controller->StopSpawn();
}

}  // namespace ember

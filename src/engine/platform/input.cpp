/*
 * Queues what is fed and hands it to the game step by step. The feeding methods drop repeats and
 * strays by looking at fingersDown_ and keysDown_, and append the rest to waiting_. In the input
 * phase, Run moves events from there to events_ and keeps keysHeld_ in line with what the game has
 * seen.
 */
#include "engine/platform/input.h"

#include <utility>

namespace ember {

using enum InputEvent::Type;

void Input::PressFinger(FingerId finger, Vec2 position) {
    if (std::ranges::count(fingersDown_, finger, &Finger::id) > 0) return;
    fingersDown_.push_back({finger, position});
    waiting_.push_back({FingerDown, finger, position});
}

void Input::MoveFinger(FingerId finger, Vec2 position) {
    const auto down = std::ranges::find(fingersDown_, finger, &Finger::id);
    if (down == fingersDown_.end() || down->position == position) return;
    waiting_.push_back({FingerMove, finger, position, position - down->position});
    down->position = position;
}

void Input::ReleaseFinger(FingerId finger, Vec2 position) {
    // The last stretch goes out as a move before the up. A finger that is not down adds no event
    // here or below.
    MoveFinger(finger, position);
    if (std::erase_if(fingersDown_, [&](const Finger& down) { return down.id == finger; }) > 0) {
        waiting_.push_back({FingerUp, finger, position});
    }
}

void Input::TurnWheel(Vec2 position, Vec2 notches) { waiting_.push_back({Wheel, kMouseFinger, position, notches}); }

void Input::PressKey(Key key) {
    if (std::ranges::count(keysDown_, key) > 0) return;
    keysDown_.push_back(key);
    waiting_.push_back({.type = KeyDown, .key = key});
}

void Input::ReleaseKey(Key key) {
    if (std::erase(keysDown_, key) > 0) waiting_.push_back({.type = KeyUp, .key = key});
}

// Fingers are cancelled where they last were, but keys get an ordinary KeyUp from ReleaseKey,
// which shortens keysDown_ and so ends the loop.
void Input::ReleaseHeld() {
    for (const Finger& finger : fingersDown_) waiting_.push_back({FingerCancel, finger.id, finger.position});
    fingersDown_.clear();
    while (!keysDown_.empty()) ReleaseKey(keysDown_.back());
}

void Input::LoseFocus() {
    ReleaseHeld();
    focusLeft_ = true;
}

bool Input::IsHeld(Key key) const { return std::ranges::count(keysHeld_, key) > 0; }

void Input::Run(Phase phase) {
    if (phase != Phase::Input) return;
    lostFocus_ = std::exchange(focusLeft_, false);
    events_.clear();
    for (const InputEvent& event : waiting_) {
        // The check looks at events_ as filled so far. With a key's down, its up and a wheel turn
        // waiting, this step gets the down and the next one the other two; stopping rather than
        // skipping keeps the order.
        if (EndsNewPress(event)) break;
        events_.push_back(event);
        if (event.type == KeyDown) keysHeld_.push_back(event.key);
        if (event.type == KeyUp) std::erase(keysHeld_, event.key);
        // Wheel events carry kMouseFinger, so turning the wheel counts too.
        hasKeyboard_ |= event.type == KeyDown || event.finger == kMouseFinger;
    }
    waiting_.erase(waiting_.begin(), waiting_.begin() + std::ssize(events_));
}

bool Input::Happened(InputEvent::Type type, Key key) const {
    return std::ranges::any_of(events_, [&](const InputEvent& seen) { return seen.type == type && seen.key == key; });
}

bool Input::EndsNewPress(const InputEvent& event) const {
    if (event.type == KeyUp) return WasPressed(event.key);
    return event.type == FingerUp && std::ranges::any_of(events_, [&](const InputEvent& seen) {
               return seen.type == FingerDown && seen.finger == event.finger;
           });
}

}  // namespace ember

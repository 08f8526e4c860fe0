/*
 * Feeds presses and releases to Input and checks which events each world step hands out. Input
 * given between steps is queued, and Step returns the types of the events that the step let
 * through. The tests pin down how a quick press is spread over steps and what losing focus does to
 * whatever is held.
 */
#include "engine/platform/input.h"

#include <gmock/gmock.h>

namespace ember {
namespace {

using testing::ElementsAre;
using enum InputEvent::Type;

struct InputTest : testing::Test {
    World world;
    Input& input = world.Use<Input>();

    std::vector<InputEvent::Type> Step() {
        world.Step();
        std::vector<InputEvent::Type> types;
        for (const InputEvent& event : input.Events()) types.push_back(event.type);
        return types;
    }
};

TEST_F(InputTest, APressReleasedWithinTheStepIsHeldForOneStep) {
    input.PressKey(Key::Space);
    input.ReleaseKey(Key::Space);
    input.PressFinger(1, {5, 5});
    input.ReleaseFinger(1, {5, 5});

    EXPECT_THAT(Step(), ElementsAre(KeyDown));
    EXPECT_TRUE(input.WasPressed(Key::Space) && input.IsHeld(Key::Space));
    // The key's release waits for the step after its press, and the finger's press queued behind
    // it waits too, so the order of input is kept.
    EXPECT_THAT(Step(), ElementsAre(KeyUp, FingerDown));
    EXPECT_FALSE(input.IsHeld(Key::Space));
    EXPECT_THAT(Step(), ElementsAre(FingerUp));
    EXPECT_THAT(Step(), ElementsAre());
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingOnceAndWithoutAClick) {
    input.PressFinger(kMouseFinger, {0, 0});
    input.PressFinger(7, {100, 0});
    input.PressKey(Key::A);
    Step();

    input.LoseFocus();
    // Focus loss has already let go of these, so the late releases must add no event.
    input.ReleaseFinger(kMouseFinger, {30, 0});
    input.ReleaseKey(Key::A);

    EXPECT_THAT(Step(), ElementsAre(FingerCancel, FingerCancel, KeyUp));
    EXPECT_FALSE(input.IsHeld(Key::A));
}

}  // namespace
}  // namespace ember

/*
 * Checks a small handmade rig against the answers registered for its events, then raises events by
 * hand. Check works in both directions: an event of the rig that nothing answers and an answer to
 * an event the rig lacks each end in a FatalError. Two callbacks soften this, one for events that
 * need no answer of their own and one that maps an animation to the name its answers are under.
 */
#include <gtest/gtest.h>

#include "battle/fighter/event_answers.h"
#include "engine/anim/rig.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

/// A rig with a stab that raises "attack" and a borrowed lunge that raises "lunge" and nothing more.
Rig StabbingRig(std::string_view stabEvent) {
    Rig rig;
    rig.name = "heroes/rook/rook";
    // "move" is answered by nothing in these tests and passes only because kMovesAreShared says
    // so.
    rig.animations.push_back({.name = "skill3", .events = {{0.1f, std::string(stabEvent)}, {0.2f, "move"}}});
    // No answer is registered under this name; its event is met by those of "skill3", through
    // kTwinsArePlain.
    rig.animations.push_back({.name = "skill3Twin", .events = {{0.1f, std::string(stabEvent)}}});
    // Nothing answers "lunge" either, so the sound case also shows that a borrowed animation is
    // left out of the check.
    rig.animations.push_back({.name = "lunge", .isInherited = true, .events = {{0.1f, "lunge"}}});
    return rig;
}

const EventAnswers::IsShared kMovesAreShared = [](auto, std::string_view event) { return event == "move"; };
const EventAnswers::PlainName kTwinsArePlain = [](std::string_view animation) {
    return animation == "skill3Twin" ? std::string_view("skill3") : animation;
};

TEST(EventAnswers, AMisspeltEventOnEitherSideStopsTheLoadAndNamesIt) {
    struct Case {
        const char* what;
        const char* rigEvent;
        std::vector<const char*> answered;
        const char* message;  // Empty when the rig is sound.
    };
    for (const Case& test : {
             Case{"both agree", "attack", {"attack"}, ""},
             Case{"the rig misspells it", "atack", {"attack"}, "the event \"atack\" of \"skill3\" is heard by nothing"},
             Case{
                 "the kit waits for one too many", "attack", {"attack", "call"}, "\"skill3\" raises no event \"call\""},
         }) {
        SCOPED_TRACE(test.what);
        EventAnswers answers;
        for (const char* event : test.answered) answers.Add("skill3", event, [] {});
        const auto check = [&] { answers.Check(StabbingRig(test.rigEvent), kMovesAreShared, kTwinsArePlain); };
        if (*test.message == '\0') {
            EXPECT_NO_THROW(check());
        } else {
            // Caught by hand because the text matters: it must name the fault and the rig's file.
            try {
                check();
                ADD_FAILURE() << "the load went on";
            } catch (const FatalError& error) {
                EXPECT_NE(std::string_view(error.what()).find(test.message), std::string_view::npos) << error.what();
                EXPECT_NE(std::string_view(error.what()).find("heroes/rook/rook.rig.json"), std::string_view::npos);
            }
        }
    }
}

TEST(EventAnswers, RaiseRunsOnlyTheAnswersOfThatAnimationAndEvent) {
    EventAnswers answers;
    std::vector<std::string> heard;
    answers.Add("skill3", "attack", [&] { heard.push_back("stab"); });
    answers.Add("skill3", "call", [&] { heard.push_back("recall"); });
    answers.Add("skill1", "attack", [&] { heard.push_back("dash"); });
    answers.Raise("skill3", "attack");
    // Nothing is registered for "skill2", and raising its event is simply silent.
    answers.Raise("skill2", "attack");
    EXPECT_EQ(heard, std::vector<std::string>{"stab"});
}

}  // namespace
}  // namespace ember

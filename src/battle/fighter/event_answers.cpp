/*
 * Keeps a list of answers keyed by animation and event, and compares it with a rig in both
 * directions. `Raise` matches names exactly as given, while `Check` passes the rig's names through
 * `plainName` first, so answers must be added, and events raised, under plain names.
 */
#include "battle/fighter/event_answers.h"

#include <algorithm>

#include "engine/anim/rig.h"
#include "engine/base/fatal.h"

namespace ember {

void EventAnswers::Add(std::string_view animation, std::string_view event, Answer answer) {
    entries_.push_back({std::string(animation), std::string(event), std::move(answer)});
}

// Runs each match in the order of adding. An answer must not call `Add`, which could move the
// entries while this loop walks them.
void EventAnswers::Raise(std::string_view animation, std::string_view event) const {
    for (const Entry& entry : entries_) {
        if (entry.animation == animation && entry.event == event) entry.answer();
    }
}

void EventAnswers::Check(const Rig& rig, const IsShared& isShared, const PlainName& plainName) const {
    const auto isAnswered = [&](std::string_view animation, std::string_view event) {
        return std::ranges::any_of(entries_,
                                   [&](const Entry& e) { return e.animation == animation && e.event == event; });
    };
    // What a rig takes from the bodies it extends serves as a base for its own animations, and may go unplayed.
    for (const Animation& animation : rig.animations) {
        if (animation.isInherited) continue;
        const std::string_view plain = plainName(animation.name);
        for (const TimedEvent& event : animation.events) {
            // An event on the rig's side needs just one hearer, the base or an entry.
            if (isShared(plain, event.name) || isAnswered(plain, event.name)) continue;
            Fatal("{}.rig.json: the event \"{}\" of \"{}\" is heard by nothing", rig.name, event.name, animation.name);
        }
    }
    for (const Entry& entry : entries_) {
        const auto raises = [&](const Animation& animation) {
            return plainName(animation.name) == entry.animation &&
                   std::ranges::any_of(animation.events, [&](const TimedEvent& e) { return e.name == entry.event; });
        };
        // Several animations may share one plain name, and it is enough that one of them raises
        // the event.
        if (std::ranges::none_of(rig.animations, raises)) {
            Fatal("{}.rig.json: \"{}\" raises no event \"{}\", which its kit waits for", rig.name, entry.animation,
                  entry.event);
        }
    }
}

}  // namespace ember

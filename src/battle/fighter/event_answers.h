#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

struct Rig;

/// A kit's answers to the events of its rig, each declared for one animation. They are held against the rig when the
/// fighter is made, so that an event misspelt on either side stops the fight as it loads instead of going unheard.
class EventAnswers {
public:
    using Answer = std::function<void()>;
    /// Whether the kit's base answers that event of that animation itself.
    using IsShared = std::function<bool(std::string_view animation, std::string_view event)>;
    /// The name under which answers know an animation of the rig.
    using PlainName = std::function<std::string_view(std::string_view animation)>;

    void Add(std::string_view animation, std::string_view event, Answer answer);
    /// Runs the answers to that event, if there are any.
    void Raise(std::string_view animation, std::string_view event) const;

    /// Fails loudly, naming the rig, the animation and the event, if an answer waits for an event that its animation
    /// does not raise, or if the rig raises an event that neither an answer nor the base hears.
    void Check(const Rig& rig, const IsShared& isShared, const PlainName& plainName) const;

private:
    struct Entry {
        std::string animation, event;
        Answer answer;
    };

    std::vector<Entry> entries_;
};

}  // namespace ember

/*
 * Counts which buttons were pressed and which events were posted, and prints the counts line by
 * line. FindButtons walks the object tree and hooks a counter to every button it has not met yet,
 * while TakeEvents drains the game's list of recent events. Both add to one Tally, so they have to
 * be called again and again as screens are built and events pile up.
 */
#include "playtest/census.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

// Goes depth first, a parent before its children.
void Visit(const std::vector<Object*>& objects, const std::function<void(Object&)>& visit) {
    for (Object* object : objects) {
        visit(*object);
        Visit(object->Children(), visit);
    }
}

}  // namespace

void ForEachObject(const std::function<void(Object&)>& visit) { Visit(World::Current().Roots(), visit); }

std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + '/' + object.name : object.name;
}

Census::Census() {
    // Starts every event at 0, so that Report also lists those never posted.
    for (const EventID id : EnumValues<EventID>()) tally_.posts[id] = 0;
}

void Census::FindButtons() {
    // Drops buttons that are gone. Otherwise a new button built at the same address would pass for
    // a known one and never be counted.
    std::erase_if(known_, [](const auto& entry) { return !entry.second; });
    ForEachObject([this](Object& object) {
        Button* button = object.Find<Button>();
        // emplace fails for a button already known, which keeps a second call from hooking it
        // twice.
        if (!button || !known_.emplace(button, button).second) return;
        // Leaves an existing count alone, so a screen that is built again goes on from its old
        // number.
        tally_.presses.emplace(PathOf(object), 0);
        button->onDown.Add(this, [this, &object] { ++tally_.presses[PathOf(object)]; });
    });
}

void Census::TakeEvents(Playtest& game) {
    for (const EventID id : game.RecentEvents()) ++tally_.posts[id];
    game.ForgetRecentEvents();
}

int Census::Presses(const Button& button) const {
    const auto found = tally_.presses.find(PathOf(button.object));
    return found == tally_.presses.end() ? 0 : found->second;
}

std::string Tally::Report() const {
    std::string lines;
    for (const auto& [path, count] : presses) lines += fmt::format("pressed {} {}\n", count, path);
    for (const auto& [id, count] : posts) lines += fmt::format("posted {} {}\n", count, NameOf(id));
    for (const auto& [team, count] : fieldings) lines += fmt::format("fielded {} {}\n", count, team);
    for (const auto& [boss, count] : meetings) lines += fmt::format("met {} {}\n", count, boss);
    return lines;
}

}  // namespace ember

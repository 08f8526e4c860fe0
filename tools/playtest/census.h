#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/events/event_id.h"
#include "engine/scene/ref.h"

namespace ember {

class Button;
class Object;
class Playtest;

/// Visits every object of the world, hidden ones included.
void ForEachObject(const std::function<void(Object&)>& visit);

/// The names from the root down: "menu/gearUI/sellBtn".
std::string PathOf(const Object& object);

/// What a run has reached, and with a count of 0 what it has not.
struct Tally {
    std::map<std::string, int> presses;  ///< By path, so the cells of a list count as one button.
    std::map<EventID, int> posts;
    std::map<std::string, int> fieldings;  ///< By hero and role: "Ashen alone", "Ashen as partner".
    std::map<std::string, int> meetings;   ///< By boss and where: "B3 in BossMode", "B3 spawned".

    /// A line for each: "pressed 3 menu/gearUI/sellBtn", "posted 0 OnForgeItem", "fielded 2 Lena as partner",
    /// "met 0 B4 spawned".
    std::string Report() const;
};

/// Keeps a `Tally` over any number of launches.
class Census : public Tracked {
public:
    Census();

    /// Begins to count the presses of the buttons built since the last call.
    void FindButtons();
    /// Counts the game's recent events and forgets them.
    void TakeEvents(Playtest& game);

    int Presses(const Button& button) const;
    const Tally& Counts() const { return tally_; }

private:
    std::map<const Button*, Ref<Button>> known_;
    Tally tally_;
};

}  // namespace ember

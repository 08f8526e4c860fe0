#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ember {

class Json;
struct Tables;

/// One family of enemies.
struct Family {
    std::string id;
    std::string miniBoss;  ///< Empty if it has none.
    bool fightsFromAfar = false;
};

/// Every family of the tables, in the order in which the player meets them: those that `order` names, then the rest.
std::vector<Family> FamiliesInOrder(const Json& order, const Tables& tables);

/// The boss that ends a stage, counted from 0. They take turns, and the last stage has the last of them.
std::string BossOfStage(int stage, const Tables& tables);

/// Families waiting for their turn. Whoever has waited longest goes next, so nobody is forgotten or overused.
class Rota {
public:
    /// A newcomer goes first.
    void Add(const Family& family) { queue_.insert(queue_.begin(), &family); }
    int Size() const { return static_cast<int>(queue_.size()); }

    /// The first that `suits`, or the first of all if none does.
    const Family& Next(const std::function<bool(const Family&)>& suits = [](const Family&) { return true; });

private:
    std::vector<const Family*> queue_;
};

}  // namespace ember

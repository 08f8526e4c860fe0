#pragma once

namespace ember {

class GameManager;
struct OutsideServices;

/// The start-up sequence: builds the main scene piece by piece, each after those it needs. Listeners hear an event
/// in the order they were made, so this is also the order in which the pieces take up a new fight.
class ExcutionOrder {
public:
    ExcutionOrder(GameManager& manager, const OutsideServices& services) : manager_(manager), services_(services) {}

    void Run();

private:
    void StartServices();

    GameManager& manager_;
    const OutsideServices& services_;
};

}  // namespace ember

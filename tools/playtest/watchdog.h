#pragma once

#include <map>
#include <string_view>

namespace ember {

/// Knows how long each passing state of the game may last (a stun, slow motion, a load, an empty field), and makes one
/// that outstays its time a `FatalError`. It serves for one launch.
class Watchdog {
public:
    /// Call it after every step.
    void Check();

    /// Call it on the home page, once all has come to rest: nothing of a fight may be left running, and nothing may
    /// have piled up.
    static void CheckAtRest();

private:
    void CheckFlow();
    void CheckHero();
    void CheckEnemies();
    /// Fatal once `holds` has been true at every check for that long, pauses aside.
    void Limit(std::string_view what, bool holds, float seconds, const void* subject = nullptr);

    /// The checks through which a state has held.
    struct Span {
        int first, last;
    };

    std::map<std::pair<std::string_view, const void*>, Span> spans_;
    int checks_ = 0;
};

}  // namespace ember

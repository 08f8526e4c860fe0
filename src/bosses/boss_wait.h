#pragma once

#include "engine/scene/ref.h"

namespace ember {

class BossPlayAnimation;

/// A boss's word to a skill object that it waits on. The object keeps it and calls `Done` when its work is over; the
/// boss then goes on with its skill, unless it has stopped waiting since, by its death, its victory or a cut.
class BossWait {
public:
    /// Nobody waits.
    BossWait() = default;

    /// Calls the boss back, once. Does nothing if nobody waits any more.
    void Done() const;

private:
    friend class BossPlayAnimation;
    BossWait(BossPlayAnimation& boss, int ticket);

    Ref<BossPlayAnimation> boss_;
    int ticket_ = 0;
};

}  // namespace ember

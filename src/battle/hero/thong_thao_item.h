#pragma once

#include "core/pools/pool_key_types.h"
#include "engine/scene/component.h"

namespace ember {

class Skeleton;

/// The mastery emblem over a hero who casts the mastery buff: it lands, hovers for a moment, flies off and returns to
/// its pool.
class ThongThaoItem : public Component {
public:
    // The animations of every emblem's rig.
    static constexpr std::string_view kIntro = "1", kLoop = "2", kOutro = "3";

    float timeTT = 1;  ///< How long it hovers, in real seconds.

    explicit ThongThaoItem(Skeleton& skeleton) : skeleAnim_(skeleton) {}

    /// Shows the emblem of that mastery level, from 1, starting over if one is showing.
    void OnInstance(int level);

private:
    void Hover();
    void Leave();

    Skeleton& skeleAnim_;
};

/// Adds the template of `PlayerCompositeType::Expert`.
void RegisterMasteryEmblem();

}  // namespace ember

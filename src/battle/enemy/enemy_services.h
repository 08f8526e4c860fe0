#pragma once

#include "battle/fighter/turret_type.h"

namespace ember {

/// Whom a wounded mini boss or boss calls in the campaign.
class IReinforcements {
public:
    virtual void SpawnMB() = 0;
    virtual void SpawnB() = 0;

protected:
    virtual ~IReinforcements() = default;
};

/// What an enemy's brain needs to know of the defense field.
class IDefenseField {
public:
    /// An enemy this near to its turret locks on to it.
    float rangeToTargetTurret = 4;
    /// Until then it fights a hero who is this near.
    float rangeToTargetPlayer = 3.5f;

    virtual float TurretX(TurretType turret) const = 0;
    virtual bool IsTurretDestroyed(TurretType turret) const = 0;

protected:
    virtual ~IDefenseField() = default;
};

}  // namespace ember

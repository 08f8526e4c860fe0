#pragma once

#include "battle/fighter/grant.h"
#include "battle/fighter/stat.h"

namespace ember {

/// What a fighter is doing and suffering at the moment. A new life starts with all of it as it stands here.
struct StatusFlags {
    bool isLockMove = false;   ///< Held in place: no jump, swap or dash.
    bool isLockSkill = false;  ///< The four skill buttons are refused.
    bool isStun = false;
    bool isUsingSkill = false;  ///< A skill, attack or jump owns the fighter.
    bool isMoving = false;
    bool isPlayMoveAnim = false;
    bool isAlpha = false;  ///< The hero's get-hit window.

    bool isJump = false;  ///< From the request until the landing.
    bool isGrounded = true;
    bool isReadyJump = false;  ///< The wind-up, in which the hero may still turn.
    bool isCanAttackInJump = false;
    bool isAttackOnJump = false;  ///< An air attack holds the hero up.
    bool isEndOfAttackJump = false;

    bool isDuringAttack1 = false;  ///< Until the hit's chaining event.
    bool isDuringAttack2 = false;
    bool isNextAttack2 = false;  ///< Queued by a press during the hit before.
    bool isNextAttack3 = false;
};

/// A fighter's combat record.
struct Status : StatusFlags {
    float maxHealth = 0;
    float curHealth = 0;
    float shieldHP = 0;
    Grant isImmortal;  ///< Hits are ignored.
    Stat damage;
    float crit = 0;        ///< The chance of a critical hit, 0 to 1.
    float critDamage = 0;  ///< A critical hit deals damage x (1 + this).
    Stat moveSpeed;        ///< Units a second.
    float jumpForce = 0;
    float jumpMoveSpeed = 0;  ///< The sideways share of `jumpForce`.
    float moveOnSkill = 0;    ///< The speed of dashes.
    float moveOnNearSkill = 0;
};

/// Tables give speeds as a third of the units a second.
inline constexpr float kTableSpeedToUnits = 3;

}  // namespace ember

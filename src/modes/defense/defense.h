#pragma once

namespace ember {

class Object;

/// Defense mode's controller, turrets, HUD and result panels. It needs the battle, the field and the enemy roster.
void BuildDefense(Object& root);

/// Reads every stage and both tables, so that a fault in one stops the launch.
void CheckDefenseData();

}  // namespace ember

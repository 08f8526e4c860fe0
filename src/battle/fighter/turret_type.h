#pragma once

namespace ember {

/// The three turrets of defense mode. The one in the centre is the main turret.
enum class TurretType { Left, Center, Right };

}  // namespace ember

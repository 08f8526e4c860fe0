#pragma once

namespace ember {

/// Reads and checks all the data the game ships: every table, level, rig, effect, picture, sound and font. A fault
/// stops the launch with one line naming its file and field, rather than a fight or a screen later. Done once a
/// process, as the data cannot change while it runs.
void CheckShippedData();

}  // namespace ember

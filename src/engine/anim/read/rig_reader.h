#pragma once

#include "engine/anim/read/rig_source.h"
#include "engine/anim/rig.h"

namespace ember {

/// Builds the rig called `name` from its file. Any fault is fatal and names the file and the field.
Rig ReadRig(std::string_view name, const Json& file);

// The stages of reading, in order, and what they share.

/// Reads the bones and the names of the dials, and begins `rig.setup`.
void ReadBones(const RigSource& source, Rig& rig);
/// Reads slots, ribbons, colours and skins, and completes `rig.setup`.
void ReadLooks(const RigSource& source, Rig& rig);
class PoseBook;
void ReadAnimations(const RigSource& source, PoseBook& poses, Rig& rig);

/// The index of the item called `name`, which `where` asked for.
int Named(const auto& items, std::string_view what, std::string_view name, const Json& where) {
    const int index = IndexOfName(items, name);
    if (index < 0) where.Fail("there is no " + std::string(what) + " \"" + std::string(name) + "\"");
    return index;
}

int ReadBoneName(const Rig& rig, const Json& name);
/// One number for both axes, or a pair.
Vec2 ReadScale(const Json& json);
/// "#rrggbb", a name of the palette, or `[from, to, share]`.
Color ReadColor(const Json& json, const std::vector<Layered>& palette);
/// Amends `shape` with whichever of "bone", "at", "size" and "radius" are there.
BoxShape ReadBoxShape(const Rig& rig, const Layered& fields, BoxShape shape);

}  // namespace ember

/*
 * Loads rigs on demand, keeps them for the rest of the run, and turns names into indices or items.
 * A name the rig lacks ends in `Fatal`, so callers need not check for -1.
 */
#include "engine/anim/rig.h"

#include <map>

#include "engine/anim/read/rig_reader.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

int Require(const Rig& rig, const auto& items, std::string_view what, std::string_view name) {
    const int index = IndexOfName(items, name);
    if (index < 0) Fatal("{}.rig.json has no {} \"{}\"", rig.name, what, name);
    return index;
}

std::map<std::string, Rig, std::less<>>& ReadRigs() {
    // `std::less<>` lets a `string_view` be looked up without building a string.
    static std::map<std::string, Rig, std::less<>> rigs;
    return rigs;
}

}  // namespace

const Rig& Rig::Get(std::string_view name) {
    auto& rigs = ReadRigs();
    if (const auto found = rigs.find(name); found != rigs.end()) return found->second;
    // The rig is complete before it enters the map, and map elements never move, so figures may
    // hold on to the reference while other rigs are read.
    return rigs.emplace(name, ReadRig(name, Json::Load(std::string(name) + ".rig.json"))).first->second;
}

bool Rig::IsRead(std::string_view name) { return ReadRigs().contains(name); }

int Rig::BoneIndex(std::string_view bone) const { return Require(*this, bones, "bone", bone); }
int Rig::SlotIndex(std::string_view slot) const { return Require(*this, slots, "slot", slot); }
int Rig::BoxIndex(std::string_view box) const { return Require(*this, boxes, "box", box); }
const Skin& Rig::GetSkin(std::string_view skin) const { return skins[Require(*this, skins, "skin", skin)]; }

const Animation& Rig::GetAnimation(std::string_view animation) const {
    return animations[Require(*this, animations, "animation", animation)];
}

}  // namespace ember

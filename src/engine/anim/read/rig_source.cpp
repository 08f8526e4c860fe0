/*
 * Stacks a rig's file on those it extends and answers lookups across the stack. `Include` walks
 * the parents first, so `layers` runs from the most distant ancestor to the rig itself. Lookups of
 * a field or a "#id" picture go backwards through their lists, while `Section` goes forwards to
 * let later files amend earlier entries.
 */
#include "engine/anim/read/rig_source.h"

#include <fmt/core.h>

#include <map>
#include <ranges>

#include "engine/anim/rig.h"
#include "engine/base/assets.h"
#include "engine/render/atlas.h"

namespace ember {
namespace {

/// Most rigs extend the same few files, which are parsed only once.
const Json& LoadParent(const Json& reference) {
    // A `std::map` never moves its elements, so the returned references stay valid while more
    // parents are added.
    static std::map<std::string, Json> files;
    const auto path = reference.As<std::string>();
    if (const auto found = files.find(path); found != files.end()) return found->second;
    for (const char* suffix : {".rig.json", ".lib.json"}) {
        if (AssetExists(path + suffix)) return files.emplace(path, Json::Load(path + suffix)).first->second;
    }
    reference.Fail(fmt::format("there is neither {0}.rig.json nor {0}.lib.json", path));
}

/// A definition that says where it comes from replaces the inherited one instead of amending it.
bool StandsAlone(const Json& json) { return !json.IsObject() || json.Has("keys") || json.Has("base"); }

}  // namespace

std::optional<Json> Layered::Find(std::string_view key) const {
    for (const Json& layer : layers | std::views::reverse) {
        // A null ends the search here, so it also hides any value in the layers below.
        if (std::optional<Json> field = layer.Find(key)) return field->IsNull() ? std::nullopt : field;
    }
    return std::nullopt;
}

Json Layered::operator[](std::string_view key) const {
    const std::optional<Json> field = Find(key);
    if (!field) Last().Fail(fmt::format("needs \"{}\"", key));
    return *field;
}

void Layered::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Json& layer : layers) layer.AllowOnly(keys);
}

// Folds the layers from oldest to newest. If a parent has "a" and "b", and the child has "b" and
// "c", the result is a, b, c, with two layers under "b" unless the child's "b" stands alone.
std::vector<Layered> Layered::Section(std::string_view key) const {
    std::vector<Layered> entries;
    for (const Json& layer : layers) {
        const std::optional<Json> section = layer.Find(key);
        if (!section) continue;
        if (section->IsNull()) {
            // Drops what was gathered so far, though a later layer can still add entries.
            entries.clear();
            continue;
        }
        for (const auto& [member, json] : section->Members()) {
            const int index = IndexOfName(entries, member);
            if (json.IsNull()) {
                if (index < 0) json.Fail("removes something that is not inherited");
                entries.erase(entries.begin() + index);
            } else if (index < 0) {
                entries.push_back({member, {json}});
            } else {
                // The older layers must go, or their fields would show through wherever the new
                // definition is silent.
                if (StandsAlone(json)) entries[index].layers.clear();
                entries[index].layers.push_back(json);
            }
        }
    }
    return entries;
}

RigSource::RigSource(std::string_view rigName, const Json& file) {
    name = rigName;
    Include(name, file);
}

void RigSource::Include(const std::string& path, const Json& file) {
    // Noted before the parents are visited, so files that extend each other in a circle do not
    // recurse forever, and a parent reached by two routes is included once, at its first place.
    paths_.push_back(path);
    if (const std::optional<Json> parents = file.Find("extends")) {
        for (const Json& parent : OneOrMany(*parents)) {
            const auto parentPath = parent.As<std::string>();
            if (std::ranges::count(paths_, parentPath) == 0) Include(parentPath, LoadParent(parent));
        }
    }
    if (const std::optional<Json> pictures = file.Find("pictures")) {
        for (const Json& atlas : OneOrMany(*pictures)) atlases_.push_back(atlas.As<std::string>());
    }
    // The file's own drawings go in after its parents' and its listed pictures, and are therefore
    // tried first.
    atlases_.push_back(path);
    layers.push_back(file);
}

const Picture& RigSource::FindPicture(std::string_view picture, const Json& where) const {
    if (picture.starts_with('#')) {
        for (const std::string& atlas : atlases_ | std::views::reverse) {
            // An atlas "hero" and the picture "#arm" give "hero#arm".
            const std::string full = atlas + std::string(picture);
            if (HasPicture(full)) return ember::FindPicture(full);
        }
    } else if (HasPicture(picture)) {
        return ember::FindPicture(picture);
    }
    where.Fail(fmt::format("there is no picture \"{}\"", picture));
}

float ReadPositive(const Json& json) {
    const auto value = json.As<float>();
    if (value <= 0) json.Fail("must be above zero");
    return value;
}

std::vector<Json> OneOrMany(const Json& json) { return json.IsArray() ? json.Items() : std::vector{json}; }

}  // namespace ember

/*
 * Turns clip files into `ClipSet`s and keeps each set once loaded, so that players can hold
 * references into it. `FindClips` loads a file on its first request, and `Read` fills the set
 * through `ReadClip` and `ReadTrack`. These check lengths and event times up front, because the
 * player relies on both without testing them again.
 */
#include "engine/anim/clip.h"

#include <map>

#include "engine/base/fatal.h"

namespace ember {
namespace {

ClipTrack ReadTrack(const std::string& target, const Json& json, float length) {
    json.AllowOnly({"x", "y", "angle", "scale", "scaleX", "scaleY", "alpha", "color", "shown"});
    const auto curve = [&](std::string_view key) {
        return json.Has(key) ? ReadCurve<float>(json[key], length) : ValueCurve<float>{};
    };
    // A "." in the file means the player's own object, which `ClipPlayer::Pose` recognises by an
    // empty target.
    return {.target = target == "." ? "" : target,
            .x = curve("x"),
            .y = curve("y"),
            .angle = curve("angle"),
            .scaleX = curve(json.Has("scaleX") ? "scaleX" : "scale"),
            .scaleY = curve(json.Has("scaleY") ? "scaleY" : "scale"),
            .alpha = curve("alpha"),
            .color = json.Has("color") ? ReadCurve<Color>(json["color"], length) : ValueCurve<Color>{},
            .shown = json.Get("shown", std::vector<float>{})};
}

Clip ReadClip(const std::string& name, const Json& json) {
    json.AllowOnly({"length", "loop", "tracks", "events"});
    Clip clip{name, json.Get<float>("length"), json.Get("loop", false)};
    // A looping player subtracts the length until its time falls below it, which would never
    // happen with a length of 0.
    if (clip.length <= 0) json["length"].Fail("must be above 0");
    if (const auto tracks = json.Find("tracks")) {
        for (const auto& [target, track] : tracks->Members())
            clip.tracks.push_back(ReadTrack(target, track, clip.length));
    }
    if (const auto events = json.Find("events")) {
        for (const auto& [event, times] : events->Members()) {
            for (const float time : times.IsArray() ? times.As<std::vector<float>>() : std::vector{times.As<float>()}) {
                if (time < 0 || time > clip.length) times.Fail("lies outside the clip");
                clip.events.push_back({time, event});
            }
        }
    }
    // The player finds its place by binary search and then walks by index, so order matters.
    // Events at the same time keep the order they were read in.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clip;
}

}  // namespace

const Clip& ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) Fatal("{}: there is no clip \"{}\"", source, name);
    return *found;
}

void Read(const Json& json, ClipSet& set) {
    set.source = json.Where();
    for (const auto& [name, clip] : json.Members()) set.clips.push_back(ReadClip(name, clip));
}

const ClipSet& FindClips(std::string_view file) {
    static std::map<std::string, ClipSet, std::less<>> sets;
    if (const auto found = sets.find(file); found != sets.end()) return found->second;
    // Map nodes stay put when others are added, so references handed out earlier remain valid.
    return sets.emplace(file, Json::Load(fmt::format("{}{}", file, kClipsSuffix)).As<ClipSet>()).first->second;
}

}  // namespace ember

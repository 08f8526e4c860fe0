#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"

namespace ember {

/// What a clip does to one object. A curve without keys leaves its property alone.
struct ClipTrack {
    std::string target;  ///< The name of a descendant; empty for the player's own object.
    ValueCurve<float> x, y, angle, scaleX, scaleY, alpha;
    ValueCurve<Color> color;
    std::vector<float> shown;  ///< Times at which the object is shown and hidden in turn.
};

struct ClipEvent {
    float time;
    std::string name;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< In order of time.
};

/// The clips of one `*.clips.json` file.
struct ClipSet {
    std::string source;
    std::vector<Clip> clips;

    /// Fatal when there is no such clip.
    const Clip& Find(std::string_view name) const;
};

void Read(const Json& json, ClipSet& set);

/// The clips of "<file>.clips.json", read on first use.
const ClipSet& FindClips(std::string_view file);

inline constexpr std::string_view kClipsSuffix = ".clips.json";

}  // namespace ember

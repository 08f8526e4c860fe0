#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/channels.h"
#include "engine/base/math.h"

namespace ember {

/// How a curve arrives at a key. `Smooth` flows through it without ever overshooting, so a planted foot stays put.
enum class KeyEase : uint8_t { Smooth, Linear, In, Out, InOut, Back, Step };

struct Keyframe {
    float time = 0;
    float value = 0;
    KeyEase ease = KeyEase::Smooth;
    float slope = 0;
};

/// The keys of one channel, in order of time.
struct Curve {
    int channel = 0;
    std::vector<Keyframe> keys;

    /// Works out the slopes, and drops all keys but one if they are equal. Call once the keys are in.
    void Finish();
    float At(float time) const;
};

struct TimedEvent {
    float time = 0;
    std::string name;
};

/// A rectangle, or a circle if it has a radius; in the space of a bone, or of the figure.
struct BoxShape {
    int bone = -1;
    Vec2 center{0, 0};
    Vec2 size{0, 0};
    float radius = 0;
};

/// A stretch of an animation during which one of the rig's boxes or ribbons is on.
struct TimeWindow {
    int index = 0;
    float start = 0;
    float end = 0;
};

struct BoxWindow : TimeWindow {
    BoxShape shape;
};

/// An animation as it is played: poses, aliases and speeds are resolved into curves when its rig is read.
struct Animation {
    std::string name;
    float duration = 0;
    float blend = 0;  ///< Seconds over which the pose shown before it melts away.
    bool movesBones = false;
    bool isInherited = false;  ///< Written only by the files that its rig extends.
    std::vector<Curve> curves;
    std::vector<TimedEvent> events;  ///< In order of time.
    std::vector<BoxWindow> boxes;
    std::vector<TimeWindow> ribbons;

    /// Writes the channels it keys and no others.
    void Apply(float time, std::span<float> channels) const;
};

}  // namespace ember

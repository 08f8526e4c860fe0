/*
 * Turns each written animation into curves, events, boxes and ribbon windows on the clock it is
 * played on. ReadAnimations flattens an animation onto its base and hands it to an AnimationReader
 * that is used once. There the clock has to be read first, since the later times pass through it;
 * frames come next, and curves and events build on them. Channel numbers index the rig's setup, so
 * bones and looks must be in the rig beforehand.
 */
#include "engine/anim/read/pose_book.h"

namespace ember {
namespace {

constexpr float kDefaultBlend = 0.09f;
constexpr float kStillDuration = 1;  // Of an animation with a single key.
constexpr int kDeepestAlias = 16;

/// One written key. One that names a pose speaks for every channel that any such key sets; one that does not, only
/// for its own fields.
struct Frame {
    float time = 0;
    KeyEase ease = KeyEase::Smooth;
    bool posed = false;
    Keyed keyed;
};

KeyEase ReadEase(const Json& json) {
    constexpr std::string_view kNames[] = {"smooth", "linear", "in", "out", "inOut", "back", "step"};
    const auto found = std::ranges::find(kNames, json.As<std::string>());
    if (found == std::end(kNames)) json.Fail("expected smooth, linear, in, out, inOut, back or step");
    // The enum is cast from the position in kNames, so both must keep the same order.
    return static_cast<KeyEase>(found - kNames);
}

/// An animation on top of the one it is based on, and so on down to the one with the keys.
Layered Flatten(const Layered& written, const std::vector<Layered>& all, int depth = 0) {
    const Json& first = written.layers.front();
    const std::optional<Json> base = first.IsString() ? first : first.Find("base");
    if (!base) return written;
    if (depth > kDeepestAlias) base->Fail("this animation is based on itself");
    Layered flat = Flatten(all[Named(all, "animation", base->As<std::string>(), *base)], all, depth + 1);
    flat.name = written.name;
    // The base's layers go first, so that the ones written here lie on top. A bare string is
    // dropped, since it is a reference and holds no fields.
    flat.layers.insert(flat.layers.end(), written.layers.begin() + first.IsString(), written.layers.end());
    return flat;
}

class AnimationReader {
public:
    AnimationReader(Layered fields, PoseBook& poses, const Rig& rig)
        : fields_(std::move(fields)), poses_(poses), rig_(rig) {}

    Animation Read() {
        fields_.AllowOnly({"about", "base", "keys", "duration", "speed", "release", "windup", "blend", "swap", "with",
                           "events", "rename", "strike", "box", "boxes", "ribbon", "ribbons"});
        animation_.name = fields_.name;
        animation_.blend = fields_.Get("blend", kDefaultBlend);
        ReadClock();
        ReadFrames();
        for (int channel = 0; channel < std::ssize(rig_.setup); ++channel) AddCurve(channel);
        // Every rig stays read for the whole game: room left over from growing is kept as long.
        animation_.curves.shrink_to_fit();
        ReadEvents();
        ReadBoxes();
        ReadRibbons();
        return std::move(animation_);
    }

private:
    void ReadClock() {
        const Json keys = fields_["keys"];
        if (keys.Size() == 0) keys.Fail("needs a key");
        const auto lastKey = keys[keys.Size() - 1].Get<float>("t");
        // The last key sets the length unless a duration is given; a lone key at 0 would otherwise
        // make it zero.
        end_ = lastKey > 0 ? lastKey : kStillDuration;
        if (const auto duration = fields_.Find("duration")) end_ = ReadPositive(*duration);
        if (const auto speed = fields_.Find("speed")) speed_ = ReadPositive(*speed);
        if (const auto windup = fields_.Find("windup")) {
            release_ = ReadPositive(fields_["release"]);
            windup_ = ReadPositive(*windup);
        }
        animation_.duration = Retimed(end_);
    }

    /// From the clock the keys are written on to the one they are played on.
    float Retimed(float time) const {
        // With release 0.4, windup 0.2 and speed 2, written 0.2 plays at 0.1, 0.4 at 0.2 and 1.0
        // at 0.2 + 0.6 / 2 = 0.5. Without a windup, release_ is 0 and speed alone counts. The
        // result grows with time, so the written order survives.
        return time < release_ ? time / release_ * windup_ : windup_ + (time - release_) / speed_;
    }

    float ReadTime(const Json& json) const {
        const auto time = json.As<float>();
        // The bounds are those of the written clock, so the check comes before retiming.
        if (time < 0 || time > end_) json.Fail("lies outside the animation, which ends at " + std::to_string(end_));
        return Retimed(time);
    }

    void ReadFrames() {
        const PoseBook::Swaps swaps = fields_.Section("swap");
        for (const Json& key : fields_["keys"].Items()) {
            Frame frame{.time = ReadTime(key["t"]), .posed = key.Has("pose"), .keyed = Keyed(rig_.setup.size())};
            if (!frames_.empty() && frame.time < frames_.back().time) key["t"].Fail("comes before the previous key");
            if (key.Has("ease")) frame.ease = ReadEase(key["ease"]);
            if (frame.posed) poses_.ApplyNamed(key["pose"], swaps, frame.keyed);
            poses_.ApplyFields(key, {"t", "pose", "ease", "event"}, frame.keyed);
            // Applied after the key's own fields, so "with" wins over them. The first key gets it
            // even when it names no pose, so that these channels are keyed at least once.
            if (frame.posed || frames_.empty()) {
                for (const Json& layer : fields_.layers) {
                    if (layer.Has("with")) poses_.ApplyFields(layer["with"], {}, frame.keyed);
                }
            }
            if (const auto events = key.Find("event")) {
                for (const Json& event : OneOrMany(*events)) {
                    animation_.events.push_back({frame.time, event.As<std::string>()});
                }
            }
            frames_.push_back(std::move(frame));
        }
    }

    void AddCurve(int channel) {
        const ChannelKind kind = rig_.channelKinds[channel];
        const float rest = rig_.setup[channel];
        const bool posed = std::ranges::any_of(frames_, [&](const Frame& f) { return f.posed && f.keyed[channel]; });
        Curve curve{channel};
        for (const Frame& frame : frames_) {
            std::optional<float> value = frame.keyed[channel];
            if (!value && posed && frame.posed) {
                // An angle left out goes home the short way: a somersault is finished, not unwound.
                const float last = curve.keys.empty() ? rest : curve.keys.back().value;
                // From 350 with a rest of 0, the angle goes on to 360 instead of turning back
                // through almost a whole round.
                value = kind == ChannelKind::Angle ? last + DeltaAngle(last, rest) : rest;
            }
            if (!value) continue;
            // A curve that starts late would have no value before its first key, so it begins at
            // rest.
            if (curve.keys.empty() && frame.time > 0) curve.keys.push_back({0, rest});
            // A choice is a number that stands for an item; easing from 1 to 3 would pass through
            // 2, a different item.
            curve.keys.push_back({frame.time, *value, kind == ChannelKind::Choice ? KeyEase::Step : frame.ease});
        }
        if (curve.keys.empty()) return;
        curve.Finish();
        // Motion, dials and bones lie below LookAt(); curves for the figure's look and its slots
        // leave the flag as it is.
        animation_.movesBones |= channel < rig_.LookAt();
        animation_.curves.push_back(std::move(curve));
    }

    void ReadEvents() {
        auto& events = animation_.events;
        for (const Layered& rename : fields_.Section("rename")) {
            // Called for its check alone: the event to rename must exist. Renames run in order on
            // one list, so a to b followed by b to c ends at c.
            Named(events, "event", rename.name, rename.Last());
            for (TimedEvent& event : events) {
                if (event.name == rename.name) event.name = rename.Last().As<std::string>();
            }
        }
        for (const Layered& timed : fields_.Section("events")) {
            // Times written here replace the ones from the keys, matched by the new name because
            // the renames are done.
            std::erase_if(events, [&](const TimedEvent& event) { return event.name == timed.name; });
            for (const Json& time : OneOrMany(timed.Last())) events.push_back({ReadTime(time), timed.name});
        }
        // Events added above stand behind those from the keys, whatever their time. The stable
        // sort keeps events of one instant in the order they were added.
        std::ranges::stable_sort(events, {}, &TimedEvent::time);
    }

    /// `[start, end]`, or a list of those.
    std::vector<TimeWindow> ReadWindows(int index, const Json& json) const {
        std::vector<TimeWindow> windows;
        // The first element tells the forms apart: [0.1, 0.3] is wrapped into a list of one,
        // [[0.1, 0.3], [0.5, 0.6]] is taken as it stands, and an empty list gives no windows.
        for (const Json& pair : json.Size() == 0 || json[0].IsArray() ? json.Items() : std::vector{json}) {
            windows.push_back({index, ReadTime(pair[0]), ReadTime(pair[1])});
            if (pair.Size() != 2 || windows.back().end <= windows.back().start) pair.Fail("expected [start, end]");
        }
        return windows;
    }

    void AddBox(std::string_view name, const Json& where, const Json& times, const Layered& reshaping = {}) {
        const int box = Named(rig_.boxes, "box", name, where);
        const BoxShape shape = ReadBoxShape(rig_, reshaping, rig_.boxes[box].shape);
        // Each window gets its own copy of the shape, so an animation can reshape a box without
        // touching the rig's.
        for (const TimeWindow& window : ReadWindows(box, times)) animation_.boxes.push_back({window, shape});
    }

    void ReadBoxes() {
        if (const auto box = fields_.Find("box")) AddBox(box->As<std::string>(), *box, fields_["strike"]);
        for (const Layered& box : fields_.Section("boxes")) {
            if (box.Last().IsArray()) {
                AddBox(box.name, box.Last(), box.Last());
                continue;
            }
            // An object reshapes the box and may bring its own times in "on"; otherwise it shares
            // "strike" with the single box.
            const Layered reshaping{box.name, {box.Last()}};
            reshaping.AllowOnly({"on", "bone", "at", "size", "radius"});
            AddBox(box.name, box.Last(), box.Last().Has("on") ? reshaping["on"] : fields_["strike"], reshaping);
        }
    }

    void AddRibbon(std::string_view name, const Json& times) {
        for (const TimeWindow& window : ReadWindows(Named(rig_.ribbons, "ribbon", name, times), times)) {
            animation_.ribbons.push_back(window);
        }
    }

    void ReadRibbons() {
        if (const auto times = fields_.Find("ribbon")) AddRibbon("blade", *times);
        for (const Layered& ribbon : fields_.Section("ribbons")) AddRibbon(ribbon.name, ribbon.Last());
    }

    Layered fields_;
    PoseBook& poses_;
    const Rig& rig_;
    Animation animation_;
    std::vector<Frame> frames_;
    // Length on the written clock; animation_.duration is the same length on the played one.
    float end_ = 0;
    float speed_ = 1;
    float release_ = 0;
    float windup_ = 0;
};

}  // namespace

void ReadAnimations(const RigSource& source, PoseBook& poses, Rig& rig) {
    const std::vector<Layered> all = source.Section("animations");
    const std::optional<Json> own = source.Last().Find("animations");
    for (const Layered& written : all) {
        Animation& animation = rig.animations.emplace_back(AnimationReader(Flatten(written, all), poses, rig).Read());
        // An animation counts as the rig's own when the last layer of the source writes its name,
        // even if it is based on an inherited one.
        animation.isInherited = !own || !own->Find(written.name);
    }
}

}  // namespace ember

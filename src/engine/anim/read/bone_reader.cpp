/*
 * Reads the written bones into the rig, together with the start of its channel layout: motion and
 * dials first, then a block for each bone. BoneReader reaches bones through Require, which reads
 * whatever a bone links to before adding it, so the index order is one the pose solver can walk.
 * Adding a bone grows rig.setup and rig.channelKinds in the same step, which keeps the three lists
 * matched.
 */
#include <ranges>

#include "engine/anim/read/rig_reader.h"

namespace ember {
namespace {

constexpr Vec2 kHangingArm{-90, 0.95f};

/// Puts the bones in an order in which each follows all it depends on, however the files listed them.
class BoneReader {
public:
    BoneReader(const RigSource& source, Rig& rig)
        : rig_(rig), written_(source.Section("bones")), build_(source.Section("build")) {}

    void ReadAll() {
        for (const Layered& bone : written_) Require(bone.name, bone.Last());
    }

private:
    int Require(const std::string& name, const Json& where) {
        if (const int index = IndexOfName(rig_.bones, name); index >= 0) return index;
        // A limb is written once but makes three bones: a limb "arm" answers to "armUpper" and
        // "armLower" too.
        const auto written = std::ranges::find_if(written_, [&](const Layered& bone) {
            return name == bone.name || (IsLimb(bone) && (name == bone.name + "Upper" || name == bone.name + "Lower"));
        });
        if (written != written_.end()) {
            // open_ holds the bones that are being read right now, so meeting one again means a
            // loop.
            if (std::ranges::count(open_, written->name)) where.Fail("\"" + name + "\" depends on itself");
            open_.push_back(written->name);
            Read(*written);
            open_.pop_back();
        }
        // Looked up afresh because the reading may have added three bones, and the name picks one
        // of them. A name that was not written anywhere fails here.
        return Named(rig_.bones, "bone", name, where);
    }

    int Link(const Layered& fields, std::string_view key) {
        const std::optional<Json> name = fields.Find(key);
        return name ? Require(name->As<std::string>(), *name) : -1;
    }

    static bool IsLimb(const Layered& fields) { return fields.Find("arm") || fields.Find("leg"); }

    void Read(const Layered& fields) {
        // The parent goes first, since its layer is the default for this bone's.
        Bone bone{.name = fields.name, .parent = Link(fields, "parent")};
        bone.layer = fields.Get("z", bone.parent < 0 ? 0 : rig_.bones[bone.parent].layer);
        if (const auto size = fields.Find("size")) {
            bone.size = size->IsArray() ? Vec2{Factor((*size)[0]), Factor((*size)[1])} : Vec2(Factor(*size));
        }
        if (IsLimb(fields)) return ReadLimb(fields, bone);

        fields.AllowOnly(
            {"parent", "at", "z", "size", "turn", "scale", "upright", "sway", "looksAt", "follows", "aboveGround"});
        bone.upright = fields.Get("upright", false);
        bone.aboveGround = fields.Get("aboveGround", false);
        bone.sway = fields.Get("sway", 0.f);
        bone.follows = fields.Find("follows").has_value();
        bone.target = Link(fields, bone.follows ? "follows" : "looksAt");
        float* setup = Add(bone, fields.Get("at", Vec2{0, 0}));
        setup[BoneChannel::Turn] = fields.Get("turn", 0.f);
        // An aim is fully on at rest; a follower stays in its own place until a pose raises Hold.
        setup[BoneChannel::Hold] = bone.follows ? 0 : 1;
        if (const auto scale = fields.Find("scale")) {
            setup[BoneChannel::ScaleX] = ReadScale(*scale).x;
            setup[BoneChannel::ScaleY] = ReadScale(*scale).y;
        }
    }

    void ReadLimb(const Layered& fields, Bone upper) {
        fields.AllowOnly({"parent", "at", "z", "size", "arm", "leg", "rest", "bend", "ankle", "holds"});
        const bool isArm = fields.Find("arm").has_value();
        const Json lengths = fields[isArm ? "arm" : "leg"];
        upper.name += "Upper";
        upper.kind = isArm ? BoneKind::Arm : BoneKind::Leg;
        upper.length = ReadPositive(lengths[0]);
        upper.ankle = fields.Get("ankle", 0.f);
        upper.target = Link(fields, "holds");

        // Taken after the last Link, which can append bones itself. From here the three must stay
        // adjacent: with first = 4, the solver finds upper, lower and end at 4, 5 and 6.
        const int first = static_cast<int>(rig_.bones.size());
        Add(upper, fields.Get("at", Vec2{0, 0}));
        Add({.name = fields.name + "Lower",
             .parent = first,
             .size = upper.size,
             .length = ReadPositive(lengths[1]),
             .layer = upper.layer},
            {0, 0});
        float* end = Add({.name = fields.name, .parent = first + 1, .size = Vec2(upper.size.y), .layer = upper.layer},
                         fields.Get("rest", isArm ? kHangingArm : Vec2{0, 0}));
        end[BoneChannel::Bend] = fields.Get("bend", isArm ? -1.f : 1.f);
        // Lets the hand's direction go home the short way, and tells PoseBook that this bone is a
        // hand.
        if (isArm) rig_.channelKinds[rig_.BoneAt(first + 2) + BoneChannel::X] = ChannelKind::Angle;
    }

    /// Returns the new bone's setup channels.
    float* Add(const Bone& bone, Vec2 at) {
        const int first = rig_.BoneAt(static_cast<int>(rig_.bones.size()));
        rig_.bones.push_back(bone);
        // In the order of BoneChannel: place, turn 0, scale 1 by 1, and zero for the others.
        rig_.setup.insert(rig_.setup.end(), {at.x, at.y, 0, 1, 1, 0, 0, 0});
        rig_.channelKinds.resize(rig_.setup.size());
        rig_.channelKinds[first + BoneChannel::Turn] = ChannelKind::Angle;
        // Points into rig_.setup, so it holds until the next Add, which may move the storage.
        return &rig_.setup[first];
    }

    /// A number, or names of the build multiplied together: "bulk*chest".
    float Factor(const Json& json) const {
        if (json.IsNumber()) return ReadPositive(json);
        const auto names = json.As<std::string>();
        float product = 1;
        for (const auto name : std::views::split(names, '*')) {
            // With bulk 1.2 and chest 1.5, "bulk*chest" gives 1.8. Each factor has to be positive,
            // since the solver divides by limb lengths made from these sizes.
            product *= ReadPositive(build_[Named(build_, "build", {name.begin(), name.end()}, json)].Last());
        }
        return product;
    }

    Rig& rig_;
    std::vector<Layered> written_;
    std::vector<Layered> build_;
    std::vector<std::string> open_;
};

}  // namespace

void ReadBones(const RigSource& source, Rig& rig) {
    for (const Layered& dial : source.Section("dials")) rig.dials.push_back({dial.name});
    // Needs the dials in place, as their channels lie before the first bone.
    rig.setup.resize(rig.BoneAt(0));
    // A stretch left at 0 would collapse the figure.
    rig.setup[MotionChannel::StretchX] = rig.setup[MotionChannel::StretchY] = 1;
    rig.channelKinds.resize(rig.setup.size());
    rig.channelKinds[MotionChannel::Spin] = ChannelKind::Angle;
    BoneReader(source, rig).ReadAll();
}

}  // namespace ember

/*
 * Builds one `Rig` in place from a layered source, stage by stage. The order matters, because
 * later stages look names up in what earlier ones stored: boxes need the bones, and dial shares
 * and poses need the channels laid out by then. The setup pose is folded into `rig.setup` before
 * the animations are read.
 */
#include "engine/anim/read/rig_reader.h"

#include "engine/anim/read/pose_book.h"

namespace ember {
namespace {

constexpr BoxShape kWholeFigure{.center = {0, 80}, .radius = 90};

void ReadBoxes(const RigSource& source, Rig& rig) {
    for (const Layered& box : source.Section("boxes")) {
        box.AllowOnly({"bone", "at", "size", "radius"});
        if (!box.Find("size") && !box.Find("radius")) box.Last().Fail("needs \"size\" or \"radius\"");
        rig.boxes.push_back({box.name, ReadBoxShape(rig, box, {})});
    }
}

void ReadDialShares(const RigSource& source, const PoseBook& poses, Rig& rig) {
    for (const Layered& dial : source.Section("dials")) {
        // The index is used unchecked, so `ReadBones` must already have stored every dial's name.
        auto& shares = rig.dials[IndexOfName(rig.dials, dial.name)].shares;
        for (const Json& layer : dial.layers) {
            for (const auto& [field, share] : layer.Members()) {
                const int channel = poses.ChannelOf(field, share);
                // A channel has one share per dial. If a parent gives a channel 0.5 and the rig's
                // own file gives it 0.3, the 0.5 is erased and 0.3 remains.
                std::erase_if(shares, [&](const auto& old) { return old.first == channel; });
                shares.emplace_back(channel, share.As<float>());
            }
        }
    }
}

}  // namespace

int ReadBoneName(const Rig& rig, const Json& name) { return Named(rig.bones, "bone", name.As<std::string>(), name); }

Vec2 ReadScale(const Json& json) { return json.IsNumber() ? Vec2(json.As<float>()) : json.As<Vec2>(); }

BoxShape ReadBoxShape(const Rig& rig, const Layered& fields, BoxShape shape) {
    if (const auto bone = fields.Find("bone")) shape.bone = ReadBoneName(rig, *bone);
    shape.center = fields.Get("at", shape.center);
    if (const auto size = fields.Find("size")) {
        shape.size = size->As<Vec2>();
        // A radius above zero makes the shape a circle when it is used, so an inherited radius
        // must go. If both fields are written, "radius" is read last and wins.
        shape.radius = 0;
        if (shape.size.x <= 0 || shape.size.y <= 0) size->Fail("must be above zero");
    }
    if (const auto radius = fields.Find("radius")) shape.radius = ReadPositive(*radius);
    return shape;
}

Rig ReadRig(std::string_view name, const Json& file) {
    const RigSource source(name, file);
    source.AllowOnly({"about", "extends", "pictures", "scale", "build", "palette", "skins", "bones", "dials", "slots",
                      "ribbons", "boxes", "center", "shadow", "portrait", "setup", "poses", "animations"});
    Rig rig;
    rig.name = name;
    if (const auto scale = source.Find("scale")) rig.scale = ReadPositive(*scale);
    rig.shadow = source.Get("shadow", 0.f);

    ReadBones(source, rig);
    ReadLooks(source, rig);
    ReadBoxes(source, rig);
    if (const auto center = source.Find("center")) rig.centerBone = ReadBoneName(rig, *center);
    rig.portrait = kWholeFigure;
    if (const auto portrait = source.Find("portrait")) {
        portrait->AllowOnly({"bone", "at", "radius"});
        // Starts from the radius 90 but not from the centre of `kWholeFigure`.
        rig.portrait = ReadBoxShape(rig, {"", {*portrait}}, {.radius = kWholeFigure.radius});
    }

    PoseBook poses(source, rig);
    ReadDialShares(source, poses, rig);
    if (const auto setup = source.Find("setup")) {
        Keyed keyed(rig.setup.size());
        poses.ApplyNamed(*setup, {}, keyed);
        // Channels that the setup pose leaves out keep the value they had.
        for (size_t i = 0; i < keyed.size(); ++i) rig.setup[i] = keyed[i].value_or(rig.setup[i]);
    }
    ReadAnimations(source, poses, rig);
    return rig;
}

}  // namespace ember

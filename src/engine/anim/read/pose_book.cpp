/*
 * Translates written pose fields into values for the rig's channels. The constructor reads each
 * pose into a list of edits; ApplyNamed then plays a pose's base and its edits onto a Keyed, and
 * ApplyFields does the same for loose fields. ReadField decides from a field's name and value
 * which channels it means. Their numbers depend on the rig's dials, bones and slots, so these have
 * to be read before a PoseBook is made.
 */
#include "engine/anim/read/pose_book.h"

namespace ember {
namespace {

struct Property {
    std::string_view name;
    int channel;
};

// A flip of -1 mirrors the figure, since it sets the stretch along x.
constexpr Property kMotion[] = {{"spin", MotionChannel::Spin}, {"flip", MotionChannel::StretchX}};
constexpr Property kLook[] = {{"alpha", LookChannel::Alpha}, {"flash", LookChannel::Flash}};
constexpr Property kOfSlot[] = {{"alpha", SlotChannel::Alpha}, {"glow", SlotChannel::Glow}};
// The empty name lets a bone's bare name, such as "head", set its turn.
constexpr Property kOfBone[] = {
    {"", BoneChannel::Turn},     {"turn", BoneChannel::Turn},     {"x", BoneChannel::X},
    {"y", BoneChannel::Y},       {"scaleX", BoneChannel::ScaleX}, {"scaleY", BoneChannel::ScaleY},
    {"bend", BoneChannel::Bend}, {"hold", BoneChannel::Hold},     {"flat", BoneChannel::Flat}};

std::optional<int> Lookup(std::span<const Property> properties, std::string_view name) {
    const int index = IndexOfName(properties, name);
    return index < 0 ? std::nullopt : std::optional(properties[index].channel);
}

/// "hip.y" is the owner "hip" and the property "y".
std::pair<std::string_view, std::string_view> Split(std::string_view field) {
    const size_t dot = field.find('.');
    if (dot == std::string_view::npos) return {field, ""};
    return {field.substr(0, dot), field.substr(dot + 1)};
}

}  // namespace

PoseBook::PoseBook(const RigSource& source, Rig& rig)
    : source_(source), rig_(rig), palette_(source.Section("palette")) {
    for (const Layered& written : source.Section("poses")) {
        Pose pose{written.name};
        // The last layer that names a base decides it, while the edits of all layers are kept in
        // order.
        for (const Json& layer : written.layers) {
            if (layer.IsObject()) {
                if (layer.Has("base")) pose.base = layer["base"];
                ReadFields(layer, {"base"}, pose.edits);
            } else {
                pose.base = layer;
            }
        }
        poses_.push_back(std::move(pose));
    }
    // A pose that no animation uses yet must be sound too.
    Keyed scratch(rig.setup.size());
    for (const Pose& pose : poses_) {
        // Applying to the scratch brings out unknown bases and loops; the fields themselves were
        // checked while being read.
        if (pose.base) ApplyNamed(*pose.base, {}, scratch);
    }
}

void PoseBook::ApplyNamed(const Json& names, const Swaps& swaps, Keyed& keyed) {
    for (const Json& name : OneOrMany(names)) {
        Pose* pose = &poses_[Named(poses_, "pose", name.As<std::string>(), name)];
        // Say idle is swapped for crouch, and crouch has idle as its base: idle leads to crouch,
        // whose base asks for idle again. By then crouch is open, so the real idle is used.
        if (const int swap = IndexOfName(swaps, pose->name); swap >= 0) {
            // A stand-in may derive from the very pose it stands in for.
            const Json& other = swaps[swap].Last();
            Pose& standIn = poses_[Named(poses_, "pose", other.As<std::string>(), other)];
            if (!standIn.open) pose = &standIn;
        }
        if (pose->open) name.Fail("\"" + pose->name + "\" derives from itself");
        pose->open = true;
        // The base goes first, so that the edits replace its values or add to them.
        if (pose->base) ApplyNamed(*pose->base, swaps, keyed);
        pose->open = false;
        Apply(pose->edits, keyed);
    }
}

void PoseBook::ApplyFields(const Json& fields, std::initializer_list<std::string_view> skipped, Keyed& keyed) {
    std::vector<Edit> edits;
    ReadFields(fields, skipped, edits);
    Apply(edits, keyed);
}

void PoseBook::Apply(const std::vector<Edit>& edits, Keyed& keyed) const {
    for (const Edit& edit : edits) {
        std::optional<float>& value = keyed[edit.channel];
        // An addition without an earlier value starts from rest: with a rest of 10, adding 5 gives
        // 15, and adding it again 20.
        value = edit.value + (edit.adds ? value.value_or(rig_.setup[edit.channel]) : 0);
    }
}

int PoseBook::ChannelOf(std::string_view field, const Json& where) const {
    // Names without an owner come first: a plain "alpha" is the whole figure's, "cape.alpha" a
    // slot's. A dial hides a bone of the same name.
    if (const auto channel = Lookup(kMotion, field)) return *channel;
    if (const auto channel = Lookup(kLook, field)) return rig_.LookAt() + *channel;
    if (const int dial = IndexOfName(rig_.dials, field); dial >= 0) return rig_.DialAt(dial);

    const auto [owner, property] = Split(field);
    if (const auto channel = Lookup(kOfSlot, property)) {
        return rig_.SlotAt(Named(rig_.slots, "slot", owner, where)) + *channel;
    }
    if (const auto channel = Lookup(kOfBone, property)) {
        return rig_.BoneAt(Named(rig_.bones, "bone", owner, where)) + *channel;
    }
    where.Fail("neither a bone nor a slot has a \"" + std::string(property) + "\"");
}

void PoseBook::ReadFields(const Json& fields, std::initializer_list<std::string_view> skipped,
                          std::vector<Edit>& edits) {
    for (const auto& [field, value] : fields.Members()) {
        if (std::ranges::count(skipped, field) == 0) ReadField(field, value, edits);
    }
}

void PoseBook::ReadField(std::string_view field, const Json& value, std::vector<Edit>& edits) {
    const bool adds = field.starts_with('+');
    if (adds) field.remove_prefix(1);
    const auto write = [&](int channel, std::initializer_list<float> numbers) {
        // Several numbers fill consecutive channels, so ScaleX and ScaleY, or the four of a
        // colour, must stay adjacent and in this order.
        for (const float number : numbers) edits.push_back({channel++, number, adds});
    };

    const auto [owner, property] = Split(field);
    if (field == "stretch" || field == "shift") {
        const Vec2 pair = field == "shift" ? value.As<Vec2>() : ReadScale(value);
        write(field == "shift" ? MotionChannel::ShiftX : MotionChannel::StretchX, {pair.x, pair.y});
    } else if (property == "scale") {
        const Vec2 scale = ReadScale(value);
        write(rig_.BoneAt(Named(rig_.bones, "bone", owner, value)) + BoneChannel::ScaleX, {scale.x, scale.y});
    } else if (property == "picture") {
        write(rig_.SlotAt(Named(rig_.slots, "slot", owner, value)) + SlotChannel::Picture, {PictureNumber(value)});
    } else if (property == "color") {
        const Color dye = ReadColor(value, palette_);
        // Multiplied by alpha, so that blending from the resting zeros keeps the hue: halfway to
        // (0.5, 0, 0, 0.5) lies (0.25, 0, 0, 0.25), the same red at half the strength.
        write(rig_.SlotAt(Named(rig_.slots, "slot", owner, value)) + SlotChannel::Red,
              {dye.r * dye.a, dye.g * dye.a, dye.b * dye.a, dye.a});
    } else if (value.IsArray()) {
        ReadPlace(Named(rig_.bones, "bone", field, value), value, adds, edits);
    } else {
        write(ChannelOf(field, value), {value.As<float>()});
    }
}

void PoseBook::ReadPlace(int bone, const Json& value, bool adds, std::vector<Edit>& edits) const {
    const auto numbers = value.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 3) value.Fail("expected [x, y] or [x, y, turn]");
    int channel = rig_.BoneAt(bone);
    const bool isHand = rig_.channelKinds[channel + BoneChannel::X] == ChannelKind::Angle;
    // An addition is an offset, so it may be negative, and it leaves the grip alone.
    if (isHand && !adds) {
        if (numbers[1] < 0 || numbers[1] > 1) value.Fail("a hand is [angle, reach], with a reach from 0 to 1");
        // A hand that is told where to go lets go of its grip.
        edits.push_back({channel + BoneChannel::Hold, 0, false});
    }
    for (const float number : numbers) edits.push_back({channel++, number, adds});
}

float PoseBook::PictureNumber(const Json& value) {
    const auto name = value.As<std::string>();
    const Picture* picture = name.empty() ? nullptr : &source_.FindPicture(name, value);
    auto& pictures = rig_.keyedPictures;
    if (std::ranges::count(pictures, picture) == 0) pictures.push_back(picture);
    // Counted from 1, because a resting 0 means that none is keyed. A picture keyed twice keeps
    // its number, and the list must not be reordered afterwards, as edits store the number.
    return static_cast<float>(std::ranges::find(pictures, picture) - pictures.begin() + 1);
}

}  // namespace ember

/*
 * Reads what a figure looks like: slots with their pictures, cloths and cords, then ribbons and
 * skins. Colours and pictures are first gathered in lists; slots and ribbons keep an index into
 * the colours, and each skin gets its own resolved copy of both lists. Hence skins are made last,
 * when the lists are complete. The bones must be read before, since slots name them, borrow their
 * layers and put their channels behind theirs.
 */
#include "engine/anim/read/rig_reader.h"

namespace ember {
namespace {

constexpr int kDeepestColor = 16;

Color ResolveColor(const Json& json, const std::vector<Layered>& palette, int depth) {
    if (depth > kDeepestColor) json.Fail("this colour is made from itself");
    if (json.IsArray()) {
        // [a, b, t] is a mix: a t of 0.25 lies a quarter of the way from a to b, and either may be
        // a name or another mix.
        return Lerp(ResolveColor(json[0], palette, depth + 1), ResolveColor(json[1], palette, depth + 1),
                    json[2].As<float>());
    }
    const auto text = json.As<std::string>();
    if (text.starts_with('#')) return json.As<Color>();
    // Looked up in the palette passed in, so a mix of named colours changes with a skin that
    // redefines one of them.
    return ResolveColor(palette[Named(palette, "colour", text, json)].Last(), palette, depth + 1);
}

class LookReader {
public:
    LookReader(const RigSource& source, Rig& rig) : source_(source), rig_(rig), palette_(source.Section("palette")) {}

    void ReadAll() {
        rig_.rimColor = PaletteColor("rim");
        rig_.accentColor = PaletteColor("accent");
        // Alpha 1 and flash 0 for the whole figure. They lie between bones and slots, so they go
        // in before the first slot.
        rig_.setup.insert(rig_.setup.end(), {1, 0});

        std::vector<Layered> slots = source_.Section("slots");
        // Slots get their index and channels in order of layer; equal layers keep the order in
        // which they were written.
        std::ranges::stable_sort(slots, {}, [this](const Layered& slot) { return LayerOf(slot); });
        for (const Layered& slot : slots) ReadSlot(slot);
        for (const Layered& ribbon : source_.Section("ribbons")) ReadRibbon(ribbon);

        // The first skin is the rig's own palette and pictures; it needs every UseColor call to
        // have been made.
        rig_.skins.push_back({"", Resolve(palette_), pictures_});
        for (const Layered& skin : source_.Section("skins")) ReadSkin(skin);
    }

private:
    int LayerOf(const Layered& slot) const { return slot.Get("z", rig_.bones[ReadBoneName(rig_, slot["bone"])].layer); }

    /// Colours are kept as written until each skin's palette is known. Without one, white.
    int UseColor(const std::optional<Json>& color) {
        colors_.push_back(color);
        return static_cast<int>(colors_.size()) - 1;
    }

    int PaletteColor(std::string_view name) {
        const bool defined = IndexOfName(palette_, name) >= 0;
        // Kept as a reference by name and not as a finished colour, so a skin that redefines the
        // name is followed.
        return UseColor(defined ? std::optional(Json::Parse("\"" + std::string(name) + "\"", rig_.name))
                                : std::nullopt);
    }

    std::vector<Color> Resolve(const std::vector<Layered>& palette) const {
        std::vector<Color> resolved;
        // One entry for each UseColor, in the same order, so an index means the same use in every
        // skin.
        for (const auto& color : colors_) resolved.push_back(color ? ReadColor(*color, palette) : kWhite);
        return resolved;
    }

    void ReadSlot(const Layered& fields) {
        fields.AllowOnly(
            {"bone", "z", "at", "turn", "scale", "color", "alpha", "glow", "rim", "picture", "cloth", "cord"});
        const std::optional<Json> scale = fields.Find("scale");
        Slot slot{.name = fields.name,
                  .bone = ReadBoneName(rig_, fields["bone"]),
                  .layer = LayerOf(fields),
                  .placement = Affine::From(fields.Get("at", Vec2{0, 0}), fields.Get("turn", 0.f),
                                            scale ? ReadScale(*scale) : Vec2{1, 1}),
                  .color = UseColor(fields.Find("color")),
                  .rim = fields.Get("rim", 0)};
        // Stays null for cloths and cords but is stored all the same, which keeps pictures_ in
        // step with the slots.
        const Picture* picture = nullptr;
        if (fields.Find("cloth")) {
            slot.kind = SlotKind::Cloth;
            slot.shape = static_cast<int>(rig_.cloths.size());
            rig_.cloths.push_back(ReadCloth(Inner(fields, "cloth")));
        } else if (fields.Find("cord")) {
            slot.kind = SlotKind::Cord;
            slot.shape = static_cast<int>(rig_.cords.size());
            rig_.cords.push_back(ReadCord(Inner(fields, "cord")));
        } else {
            picture = &source_.FindPicture(fields.Get("picture", "#" + fields.name), fields.Last());
        }
        pictures_.push_back(picture);

        const int first = rig_.SlotAt(static_cast<int>(rig_.slots.size()));
        rig_.slots.push_back(slot);
        // The channels not set below start at 0. For Picture that is a number PoseBook does not
        // give out, as it counts from 1, so 0 means that no picture is keyed.
        rig_.setup.resize(first + SlotChannel::Count);
        rig_.setup[first + SlotChannel::Alpha] = fields.Get("alpha", 1.f);
        rig_.setup[first + SlotChannel::Glow] = fields.Get("glow", 0.f);
        rig_.channelKinds.resize(rig_.setup.size());
        rig_.channelKinds[first + SlotChannel::Picture] = ChannelKind::Choice;
    }

    static Layered Inner(const Layered& fields, std::string_view key) {
        Layered inner;
        for (const Json& layer : fields.layers) {
            // Gathers the nested object of every layer, so a later layer can change one field of a
            // cloth and keep the others; a null adds nothing.
            if (const auto json = layer.Find(key); json && !json->IsNull()) inner.layers.push_back(*json);
        }
        return inner;
    }

    static ClothShape ReadCloth(const Layered& fields) {
        fields.AllowOnly({"length", "width", "angle", "curl", "wave", "stiffness", "notch"});
        if (fields["width"].Size() < 2) fields["width"].Fail("needs at least the root's and the tip's");
        return {.length = ReadPositive(fields["length"]),
                .widths = fields["width"].As<std::vector<float>>(),
                .angle = fields.Get("angle", 190.f),
                .curl = fields.Get("curl", 0.f),
                .wave = fields.Get("wave", 8.f),
                .stiffness = fields.Get("stiffness", 1.f),
                .notch = fields.Get("notch", 0.f)};
    }

    CordShape ReadCord(const Layered& fields) const {
        fields.AllowOnly({"to", "at", "width"});
        return {ReadBoneName(rig_, fields["to"]), fields.Get("at", Vec2{0, 0}), fields.Get("width", 1.f)};
    }

    void ReadRibbon(const Layered& fields) {
        fields.AllowOnly({"bone", "from", "to", "color", "life"});
        const std::optional<Json> color = fields.Find("color");
        const std::optional<Json> life = fields.Find("life");
        rig_.ribbons.push_back({.name = fields.name,
                                .bone = ReadBoneName(rig_, fields["bone"]),
                                .from = fields["from"].As<Vec2>(),
                                .to = fields["to"].As<Vec2>(),
                                .color = color ? UseColor(color) : rig_.accentColor,
                                .life = life ? ReadPositive(*life) : 0.15f});
    }

    void ReadSkin(const Layered& fields) {
        fields.AllowOnly({"palette", "pictures"});
        // A copy, so one skin's changes do not reach the next. Each override must name a colour
        // the rig's palette already has.
        std::vector<Layered> palette = palette_;
        for (const Layered& color : fields.Section("palette")) {
            palette[Named(palette, "colour", color.name, color.Last())] = color;
        }
        Skin skin{fields.name, Resolve(palette), pictures_};
        for (const Layered& slot : fields.Section("pictures")) {
            const auto picture = slot.Last().As<std::string>();
            skin.pictures[Named(rig_.slots, "slot", slot.name, slot.Last())] =
                picture.empty() ? nullptr : &source_.FindPicture(picture, slot.Last());
        }
        rig_.skins.push_back(std::move(skin));
    }

    const RigSource& source_;
    Rig& rig_;
    std::vector<Layered> palette_;
    std::vector<std::optional<Json>> colors_;
    // One for each slot, by slot index. The skins copy these pointers, so the pictures must
    // outlive the rig.
    std::vector<const Picture*> pictures_;
};

}  // namespace

Color ReadColor(const Json& json, const std::vector<Layered>& palette) { return ResolveColor(json, palette, 0); }

void ReadLooks(const RigSource& source, Rig& rig) {
    LookReader(source, rig).ReadAll();
    // The two look channels were added without kinds. With no slot to resize the list, it would
    // end short of setup, and AnimationReader walks both by the same index.
    rig.channelKinds.resize(rig.setup.size());
}

}  // namespace ember

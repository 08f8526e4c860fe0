/*
 * Turns the JSON of effect files into flat lists of layers. A look-up by full name loads the file
 * once, then walks the effect recursively: its base first, then its layers, where one that uses
 * another effect is replaced by that effect's layers. Colours, placement and delay travel down in
 * a `Nesting` passed by value, so siblings cannot affect each other, while the results gather in
 * one shared `EffectData`. Lengths are worked out last, once all layers are known.
 */
#include "engine/render/effect_data.h"

#include <map>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/render/atlas.h"

namespace ember {

// A lone number gives both ends, so 3 becomes 3 to 3; a pair may come in either order, so 5 and 2
// become 2 to 5.
static void Read(const Json& json, Spread& spread) {
    const Vec2 ends = json.IsNumber() ? Vec2{json.As<float>()} : json.As<Vec2>();
    spread = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

namespace {

constexpr std::string_view kEffectSuffix = ".fx.json";
constexpr std::string_view kSharedShapes = "effects/shapes#";
constexpr int kMaxNesting = 8;
constexpr int kMaxParticlesInLayer = 500;

using Palette = std::map<std::string, Color>;

/// What an effect hands down to those it is built from.
struct Nesting {
    Palette palette;
    Affine placement;
    float delay = 0;
    bool outro = false;
    bool used = false;  ///< A base passes on its sound and its length; an effect used as a layer only its looks.
    int depth = 0;
};

const Json& EffectFile(std::string_view file) {
    static std::map<std::string, Json, std::less<>> files;
    if (const auto found = files.find(file); found != files.end()) return found->second;
    return files.emplace(file, Json::Load(fmt::format("{}{}", file, kEffectSuffix))).first->second;
}

/// Runs a look-up whose own failure could not say where the bad name stands.
decltype(auto) Blaming(const Json& where, auto lookUp) {
    try {
        return lookUp();
    } catch (const FatalError& error) {
        where.Fail(error.what());
    }
}

Color ReadColor(const Json& json, const Palette& palette) {
    const auto name = json.As<std::string>();
    if (name.starts_with('#')) return json.As<Color>();
    const auto found = palette.find(name);
    if (found == palette.end()) json.Fail("no colour is named " + name);
    return found->second;
}

const Picture* ReadPicture(const Json& json) {
    auto name = json.As<std::string>();
    // A name without a file is a shared shape: "spark" becomes "effects/shapes#spark".
    if (name.find('#') == std::string::npos) name.insert(0, kSharedShapes);
    return Blaming(json, [&] { return &FindPicture(name); });
}

// Needs `layer.outro` to be set already, for the check that an outro ends.
void ReadTiming(const Json& json, EffectLayer& layer) {
    layer.count = json.Get("count", 1);
    layer.delay = json.Get("delay", Spread{});
    layer.life = json.Get<Spread>("life");
    layer.loop = json.Get("loop", false);
    layer.hold = json.Get("hold", false);
    if (layer.life.min <= 0) json["life"].Fail("must be above 0");
    if (layer.delay.min < 0) json["delay"].Fail("must not be below 0");
    // A loop's life is also its period, as `every` falls back to it below, so a spread would leave
    // no single period.
    if (layer.loop && layer.life.min != layer.life.max) json["life"].Fail("a loop needs one length");
    if (layer.hold + layer.loop + json.Has("rate") + json.Has("every") > 1)
        json.Fail("choose one of hold, loop, rate and every");

    float burstsAlive = 1;
    if (layer.loop || json.Has("rate") || json.Has("every")) {
        layer.every = json.Has("rate") ? 1 / json.Get<float>("rate") : json.Get("every", layer.life.max);
        // A rate of 0 divides to infinity, which equals `kEndless` and is refused here together
        // with negative values.
        if (layer.every <= 0 || layer.every == kEndless) json.Fail("rate and every must be above 0");
        // At least one burst is let out even if the duration is shorter than `every`. Without a
        // duration the largest int stands for no end, which `Endless` tests for.
        layer.bursts = json.Has("duration") ? std::lround(std::max(1.f, json.Get<float>("duration") / layer.every))
                                            : std::numeric_limits<int>::max();
        // A rate of 20 and a duration of 1 give 20 bursts 0.05 seconds apart. With a life of 0.5
        // only 10 overlap, so a count of 60 makes 600 particles and is refused below.
        burstsAlive = std::min<float>(layer.bursts, layer.life.max / layer.every);
    } else if (json.Has("duration")) {
        json["duration"].Fail("needs loop, rate or every");
    }
    if (layer.outro && layer.Endless()) json.Fail("an outro has to end");
    if (layer.count < 1 || layer.count * burstsAlive > kMaxParticlesInLayer) {
        json.Fail(fmt::format("a layer shows from 1 to {} particles at once", kMaxParticlesInLayer));
    }
}

EffectLayer ReadLayer(const Json& json, const Nesting& nesting) {
    json.AllowOnly({"picture", "count", "rate",  "every",  "duration", "loop",      "delay", "life",  "world", "at",
                    "area",    "even",  "speed", "radius", "orbit",    "direction", "drag",  "floor", "size",  "angle",
                    "spin",    "align", "glow",  "mirror", "squash",   "gravity",   "x",     "y",     "reach", "turn",
                    "scale",   "alpha", "color", "scaleX", "scaleY",   "flatten",   "hold",  "outro"});
    EffectLayer layer;
    const Json picture = json["picture"];
    for (const Json& name : picture.IsArray() ? picture.Items() : std::vector{picture}) {
        layer.pictures.push_back(ReadPicture(name));
    }
    if (layer.pictures.empty()) picture.Fail("names no picture");
    layer.placement = nesting.placement;
    layer.outro = json.Get("outro", nesting.outro);
    ReadTiming(json, layer);
    // The inherited delay is added only now, so the checks in `ReadTiming` judge the layer's own
    // delay.
    layer.delay = {layer.delay.min + nesting.delay, layer.delay.max + nesting.delay};

    const auto field = [&]<class T>(std::string_view key, T& value) { value = json.Get(key, value); };
    field("world", layer.world);
    field("at", layer.at);
    field("area", layer.area);
    field("direction", layer.direction);
    field("radius", layer.radius);
    field("speed", layer.speed);
    field("orbit", layer.orbit);
    field("even", layer.even);
    field("drag", layer.drag);
    field("gravity", layer.gravity);
    field("flatten", layer.flatten);
    field("floor", layer.floor);
    field("size", layer.size);
    field("angle", layer.angle);
    field("spin", layer.spin);
    field("align", layer.align);
    field("mirror", layer.mirror);
    field("squash", layer.squash);
    field("glow", layer.glow);

    const auto curve = [&](std::string_view key) {
        return json.Has(key) ? ReadCurve<float>(json[key]) : ValueCurve<float>{};
    };
    layer.x = curve("x");
    layer.y = curve("y");
    layer.reach = curve("reach");
    layer.turn = curve("turn");
    layer.scale = curve("scale");
    layer.scaleX = curve("scaleX");
    layer.scaleY = curve("scaleY");
    layer.alpha = curve("alpha");
    if (const auto color = json.Find("color")) {
        layer.color = ReadCurve<Color>(*color, 1, [&](const Json& key) { return ReadColor(key, nesting.palette); });
    }
    return layer;
}

/// Narrows `nesting` by the "at", "angle", "scale" and "delay" of an effect or of a layer that uses one.
void Place(const Json& json, Nesting& nesting) {
    const auto scale = json.Find("scale");
    const Vec2 factors = !scale ? Vec2{1} : scale->IsNumber() ? Vec2{scale->As<float>()} : scale->As<Vec2>();
    // The new placement goes on the right, so it is measured in the space handed down: inside a
    // scale of 2, an "at" of 3 lands 6 away.
    nesting.placement = nesting.placement * Affine::From(json.Get("at", Vec2{0}), json.Get("angle", 0.f), factors);
    nesting.delay += json.Get("delay", 0.f);
}

Palette ReadPalette(const Json& json, const Palette& known) {
    Palette palette;
    if (const auto colors = json.Find("colors")) {
        // Values are looked up in `known`, not in the palette being filled, so colours of one
        // block cannot refer to each other.
        for (const auto& [name, color] : colors->Members()) palette[name] = ReadColor(color, known);
    }
    return palette;
}

void Append(const Json& file, const Json& effect, Nesting nesting, EffectData& data);

/// Appends the effect that `reference` names: a bare name is one of the same file.
void AppendNamed(const Json& file, const Json& reference, Nesting nesting, EffectData& data) {
    // Bases and uses both count, and the ninth step down fails, which ends a cycle of effects that
    // would otherwise recurse without limit.
    if (++nesting.depth > kMaxNesting) reference.Fail("the effect is built from itself");
    const auto name = reference.As<std::string>();
    const size_t hash = name.find('#');
    // `home` is the file of the named effect, so bare names inside that effect are looked up
    // there, not in the file that refers to it.
    const Json home = hash == name.npos ? file : Blaming(reference, [&] { return EffectFile(name.substr(0, hash)); });
    const auto effect = home.Find(hash == name.npos ? name : name.substr(hash + 1));
    if (!effect) reference.Fail("no effect is named " + name);
    Append(home, *effect, std::move(nesting), data);
}

void Append(const Json& file, const Json& effect, Nesting nesting, EffectData& data) {
    effect.AllowOnly({"note", "base", "stopAfter", "colors", "sound", "at", "angle", "scale", "delay", "layers"});
    nesting.palette.merge(ReadPalette(effect, nesting.palette));  // Colours handed down win over the defaults.
    Place(effect, nesting);
    // The base goes first so that its layers lie behind, and so that its sound and stop time are
    // in `data` as fallbacks for the lines below.
    if (const auto base = effect.Find("base")) AppendNamed(file, *base, nesting, data);
    if (!nesting.used) {
        data.sound = effect.Get("sound", data.sound);
        data.stopAfter = effect.Get("stopAfter", data.stopAfter);
    }
    // A base alone is enough, for an effect that only recolours, moves or delays it.
    if (effect.Has("base") && !effect.Has("layers")) return;

    for (const Json& layer : effect["layers"].Items()) {
        if (!layer.Has("use")) {
            data.layers.push_back(ReadLayer(layer, nesting));
            continue;
        }
        layer.AllowOnly({"use", "outro", "colors", "at", "angle", "scale", "delay"});
        Nesting inner = nesting;
        // Assigning replaces a colour of the same name, where `merge` above would keep it: the
        // colours given beside "use" win over those of the effect around it.
        for (const auto& [name, color] : ReadPalette(layer, nesting.palette)) inner.palette[name] = color;
        inner.outro = layer.Get("outro", inner.outro);
        Place(layer, inner);
        // Copied on to whatever the used effect is built from, so none of it changes the sound or
        // stop time.
        inner.used = true;
        AppendNamed(file, layer["use"], std::move(inner), data);
    }
}

}  // namespace

EffectData ReadEffect(const Json& file, std::string_view name) {
    EffectData data;
    Append(file, file[name], {}, data);
    for (const EffectLayer& layer : data.layers) {
        if (!layer.outro) data.length = std::max(data.length, layer.End());
        // A particle let out just before the stop lives its full life, a looping or held layer
        // fades in 0.12 seconds, and an outro runs to its end. With a life of 0.5 and an outro of
        // 0.8, the effect is done 0.8 seconds after its stop.
        const float lingering = layer.outro ? layer.End() : layer.loop || layer.hold ? kStopFade : layer.life.max;
        data.outroLength = std::max(data.outroLength, lingering);
        if (layer.world) data.worldLife = std::max(data.worldLife, layer.life.max);
    }
    return data;
}

// Effects are kept for the rest of the run at addresses that do not change as others are added,
// which lets `Effect` hold a pointer to one.
const EffectData& FindEffect(std::string_view name) {
    static std::map<std::string, EffectData, std::less<>> effects;
    if (const auto found = effects.find(name); found != effects.end()) return found->second;
    const size_t hash = name.find('#');
    if (hash == name.npos) Fatal("\"{}\" is not an effect's name, which reads \"file#effect\"", name);
    return effects.emplace(name, ReadEffect(EffectFile(name.substr(0, hash)), name.substr(hash + 1))).first->second;
}

std::vector<std::string> EffectsIn(std::string_view file) {
    std::vector<std::string> names;
    for (const auto& member : EffectFile(file).Members()) names.push_back(fmt::format("{}#{}", file, member.first));
    return names;
}

std::vector<std::string> AllEffects() {
    std::vector<std::string> names;
    for (const std::string& path : ListAssets("", kEffectSuffix)) {
        // The suffix is cut off because `EffectFile` adds it again when it loads the file.
        std::ranges::move(EffectsIn(path.substr(0, path.size() - kEffectSuffix.size())), std::back_inserter(names));
    }
    return names;
}

}  // namespace ember

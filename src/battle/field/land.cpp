/*
 * Reads all lands from JSON at the first call of AllLands and keeps them for the rest of the run.
 * The readers nest as the data does, from land to layer to piece, and look up sky and piece
 * pictures on the way, so that a wrong name is reported at its place in the JSON. FindLand and
 * LandOfStage return references into the one kept list.
 */
#include "battle/field/land.h"

#include "engine/base/fatal.h"
#include "engine/base/json.h"
#include "engine/render/atlas.h"

namespace ember {
namespace {

const Picture& ReadPicture(const Json& id, const std::string& land) {
    // For the land "ice" and the id "pine" this gives "lands/ice#pine".
    const std::string name = "lands/" + land + "#" + id.As<std::string>();
    if (!HasPicture(name)) id.Fail("there is no picture " + name);
    return FindPicture(name);
}

/// `["pine", x, y, scale]`, of which the numbers may be left off from the end. A negative scale mirrors.
LandPiece ReadPiece(const Json& json, const std::string& land) {
    // With `["pine", 120]`, x is 120, y falls back to 0 and the scale to 1.
    const auto number = [&](size_t index, float usual) {
        return index < json.Size() ? json[index].As<float>() : usual;
    };
    const float scale = number(3, 1);
    // Only the horizontal scale keeps its sign: -0.5 becomes (-0.5, 0.5), which mirrors the
    // picture left to right but leaves it upright.
    return {&ReadPicture(json[size_t{0}], land),
            Affine::From({number(1, 0), number(2, 0)}, 0, {scale, std::abs(scale)})};
}

LandLayer ReadLayer(const Json& json, const std::string& land) {
    json.AllowOnly({"pieces", "parallax", "period", "drift", "glow", "reflection"});
    LandLayer layer{.parallax = json.Get<float>("parallax"),
                    .period = json.Get("period", 0.f),
                    .drift = json.Get("drift", 0.f),
                    .glow = json.Get("glow", 0.f),
                    .reflection = json.Get("reflection", false)};
    // A period left out is 0 and passes, so the key is present whenever this fails.
    if (layer.period < 0) json["period"].Fail("must not be negative");
    for (const Json& piece : json["pieces"].Items()) layer.pieces.push_back(ReadPiece(piece, land));
    return layer;
}

std::vector<Land> ReadLands() {
    std::vector<Land> lands;
    for (const auto& [name, json] : Json::Load("lands/lands.json").Members()) {
        json.AllowOnly({"title", "map", "sky", "layers", "depths", "particles"});
        Land land{.name = name,
                  .title = json.Get<std::string>("title"),
                  .mapPicture = json.Get<std::string>("map"),
                  .sky = &ReadPicture(json["sky"], name),
                  .depths = json.Get<Color>("depths"),
                  .particles = json.Get<std::string>("particles")};
        for (const Json& layer : json["layers"].Items()) land.layers.push_back(ReadLayer(layer, name));
        lands.push_back(std::move(land));
    }
    return lands;
}

}  // namespace

const std::vector<Land>& AllLands() {
    // The list is const and built once, so a Land's address stays valid; LandView holds such
    // pointers and HiddenBelow uses them as keys.
    static const std::vector<Land> lands = ReadLands();
    return lands;
}

const Land& FindLand(std::string_view name) {
    const auto land = std::ranges::find(AllLands(), name, &Land::name);
    if (land == AllLands().end()) Fatal("lands/lands.json has no land named {}", name);
    return *land;
}

const Land& LandOfStage(int stage) {
    const std::vector<Land>& lands = AllLands();
    // With 5 lands, stage 0 shows the first, stage 4 the last and stage 7 the third.
    return lands[static_cast<size_t>(stage) % lands.size()];
}

}  // namespace ember

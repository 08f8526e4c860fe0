/*
 * Reads atlases from their index files when first asked for and keeps them, so that pictures can
 * be found by names such as "ui/icons#coin". A picture is sought among those known, and a miss
 * reads the atlas named before the '#' and looks once more. The LookUp functions return null for
 * what is missing, where the Find functions stop the game. CheckAtlases goes through the listed
 * index files and holds each picture against its bounds and its texels.
 */
#include "engine/render/atlas.h"

#include <map>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/base/json.h"
#include "engine/render/texels.h"
#include "engine/render/texture_store.h"

namespace ember {
namespace {

constexpr std::string_view kIndexSuffix = ".atlas";
/// The widest and tallest picture that a page of the texture store has room for.
constexpr int kWidestPicture = TextureStore::kPartWidth - 2 * kPictureGutter;
constexpr int kTallestPicture = TextureStore::kPartHeight - 2 * kPictureGutter;

/// Texels are square, so a picture's texels and its bounds have the same shape, but for the rounding of one texel.
bool IsShapedLikeItsBounds(const Picture& picture) {
    const Vec2 size = picture.Size();
    if (size.x <= 0 || size.y <= 0) return false;
    const float across = static_cast<float>(picture.width) / size.x, down = static_cast<float>(picture.height) / size.y;
    // For 10 by 21 texels in bounds of 20 by 40, the scales are 0.5 and 0.525: 0.025 apart, within
    // 0.525 / 10 = 0.0525. With 24 rows they are 0.5 and 0.6, and 0.1 is more than 0.06.
    return std::abs(across - down) <=
           std::max(across, down) / static_cast<float>(std::min(picture.width, picture.height));
}

/// Everything read so far, by name.
struct Library {
    std::map<std::string, Atlas, std::less<>> atlases;
    // The keys view the names inside the pictures, so a picture must neither move nor be renamed
    // once it is here.
    std::map<std::string_view, const Picture*> pictures;
};

Library& Loaded() {
    static Library library;
    return library;
}

Picture ReadPicture(const Json& json, std::string_view atlasName) {
    const auto texels = json.Get<std::vector<int>>("texels");
    const auto slice = json.Get("slice", std::vector<float>(4));
    const auto bytes = json.Get<std::vector<int>>("bytes");
    if (texels.size() != 2 || bytes.size() != 2 || slice.size() != 4) json.Fail("a list has the wrong length");
    // At least one texel a side also keeps the shape check from dividing by zero.
    if (std::min(texels[0], texels[1]) < 1 || texels[0] > kWidestPicture || texels[1] > kTallestPicture) {
        json["texels"].Fail("no picture has that many texels");
    }
    // Checked while still signed: a cast to size_t would turn -1 into a huge offset.
    if (std::min(bytes[0], bytes[1]) < 0) json["bytes"].Fail("expected 0 or more");
    return {.name = fmt::format("{}#{}", atlasName, json.Get<std::string>("id")),
            .firstByte = static_cast<size_t>(bytes[0]),
            .byteCount = static_cast<size_t>(bytes[1]),
            .width = texels[0],
            .height = texels[1],
            .bounds = {json.Get<Vec2>("min"), json.Get<Vec2>("max")},
            .slice = {slice[0], slice[1], slice[2], slice[3]}};
}

const Atlas* LookUpAtlas(std::string_view name) {
    Library& library = Loaded();
    if (const auto known = library.atlases.find(name); known != library.atlases.end()) return &known->second;
    const std::string file = fmt::format("{}{}", name, kIndexSuffix);
    if (!AssetExists(file)) return nullptr;

    const Json index = Json::Load(file);
    Atlas read{.name = std::string(name)};
    for (const Json& picture : index["pictures"].Items()) read.pictures.push_back(ReadPicture(picture, name));

    Atlas& atlas = library.atlases.emplace(name, std::move(read)).first->second;
    // Linked only now, because the back pointer needs the atlas at its final address; a map's
    // nodes stay put as others are added.
    for (Picture& picture : atlas.pictures) {
        picture.atlas = &atlas;
        library.pictures[picture.name] = &picture;
    }
    return &atlas;
}

const Picture* LookUpPicture(std::string_view name) {
    const auto& pictures = Loaded().pictures;
    auto known = pictures.find(name);
    // A name without '#' is taken whole as an atlas name, and still finds no picture, as every
    // picture's name has a '#'.
    if (known == pictures.end() && LookUpAtlas(name.substr(0, name.find('#')))) known = pictures.find(name);
    return known == pictures.end() ? nullptr : known->second;
}

}  // namespace

const Atlas& FindAtlas(std::string_view name) {
    const Atlas* atlas = LookUpAtlas(name);
    if (!atlas) Fatal("there is no atlas '{}'", name);
    return *atlas;
}

std::vector<const Atlas*> AtlasesStartingWith(const std::vector<std::string>& prefixes) {
    static const std::vector<std::string> files = ListAssets("", kIndexSuffix);
    std::vector<const Atlas*> atlases;
    for (const std::string_view file : files) {
        // An empty prefix matches every file, while an empty list of prefixes matches none.
        if (std::ranges::none_of(prefixes, [&](const std::string& prefix) { return file.starts_with(prefix); }))
            continue;
        atlases.push_back(&FindAtlas(file.substr(0, file.size() - kIndexSuffix.size())));
    }
    return atlases;
}

const Picture& FindPicture(std::string_view name) {
    const Picture* picture = LookUpPicture(name);
    if (!picture) Fatal("there is no picture '{}'", name);
    return *picture;
}

bool HasPicture(std::string_view name) { return LookUpPicture(name) != nullptr; }

void CheckAtlases() {
    for (const Atlas* atlas : AtlasesStartingWith({""})) {
        const std::string texels = ReadTexels(*atlas);
        for (const Picture& picture : atlas->pictures) {
            if (!IsShapedLikeItsBounds(picture)) {
                Fatal("{}{}: {}: its texels are not of the shape of its bounds", atlas->name, kIndexSuffix,
                      picture.name);
            }
            CheckTexels(picture, texels);
        }
    }
}

}  // namespace ember

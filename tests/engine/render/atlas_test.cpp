#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/render/texels.h"

namespace ember {
namespace {

TEST(Atlas, EveryBakedPictureIsFoundByNameAndNoOtherIs) {
    const std::vector<std::string> files = ListAssets("", ".atlas");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const Atlas& atlas = FindAtlas(file.substr(0, file.rfind('.')));
        const std::string texels = ReadTexels(atlas);
        for (const Picture& picture : atlas.pictures) {
            EXPECT_EQ(&FindPicture(picture.name), &picture);
            EXPECT_FALSE(picture.bounds.Empty()) << picture.name;
            EXPECT_EQ(Unpack(picture, texels).Width(), picture.width + 2 * kPictureGutter) << picture.name;
        }
        EXPECT_THROW(Unpack(atlas.pictures.back(), texels.substr(0, texels.size() - 1)), FatalError);
        EXPECT_THROW(FindPicture(atlas.name + "#no_such_picture"), FatalError);
    }
    EXPECT_THROW(FindPicture("no/such_atlas#coin"), FatalError);
}

}  // namespace
}  // namespace ember

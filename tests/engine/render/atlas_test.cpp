/*
 * Runs over the baked atlases and then over hand-made bitmaps to check how pictures are found,
 * unpacked and halved. A picture is looked up by name, its bytes are cut from its atlas's texels,
 * and Unpack turns them into a bitmap framed by a gutter. The results are compared with a second
 * way of getting them: zstd called directly, or an average worked out texel by texel. The tests of
 * Halve need no assets.
 */
#include "engine/render/atlas.h"

#include <gtest/gtest.h>
#include <zstd.h>

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/render/texels.h"

namespace ember {
namespace {

TEST(Atlas, EveryBakedPictureIsFoundByNameAndNoOtherIs) {
    const std::vector<std::string> files = ListAssets("", ".atlas");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // The atlas's name is its file's path without the extension.
        const Atlas& atlas = FindAtlas(file.substr(0, file.rfind('.')));
        const std::string texels = ReadTexels(atlas);
        EXPECT_EQ(MapTexels(atlas).Bytes(), texels) << atlas.name;
        for (const Picture& picture : atlas.pictures) {
            // Compares addresses: the lookup must return the very picture held by the atlas, not
            // an equal one.
            EXPECT_EQ(&FindPicture(picture.name), &picture);
            EXPECT_FALSE(picture.bounds.Empty()) << picture.name;
            EXPECT_EQ(Unpack(picture, texels).Width(), picture.width + 2 * kPictureGutter) << picture.name;
        }
        // With one byte missing at the end, the last picture is cut short and must be refused
        // rather than unpacked in part.
        EXPECT_THROW(Unpack(atlas.pictures.back(), texels.substr(0, texels.size() - 1)), FatalError);
        EXPECT_THROW(FindPicture(atlas.name + "#no_such_picture"), FatalError);
    }
    EXPECT_THROW(FindPicture("no/such_atlas#coin"), FatalError);
    EXPECT_THROW(MappedAsset("no/such_atlas.texels"), FatalError);
}

TEST(Atlas, ALargePictureIsPackedInBandsThatUnpackInTheirPlaces) {
    const Picture& sky = FindPicture("lands/dusk_pines#sky");
    const std::string texels = ReadTexels(*sky.atlas);
    const std::string_view packed = std::string_view(texels).substr(sky.firstByte, sky.byteCount);
    // This call measures the first zstd frame only, so a size below the whole shows that more
    // frames follow. Without it, a picture packed as one frame would pass the rest of the test and
    // prove nothing about bands.
    EXPECT_LT(ZSTD_findFrameCompressedSize(packed.data(), packed.size()), packed.size()) << "one band";

    const Bitmap unpacked = Unpack(sky, texels);
    std::vector<std::uint32_t> whole(static_cast<size_t>(unpacked.Width()) * unpacked.Height());
    // ZSTD_decompress runs through frames laid end to end and writes them one after another, which
    // gives the whole picture to compare the bands with.
    ASSERT_EQ(ZSTD_decompress(whole.data(), whole.size() * sizeof(std::uint32_t), packed.data(), packed.size()),
              whole.size() * sizeof(std::uint32_t));
    for (int y = 0; y < unpacked.Height(); ++y) {
        ASSERT_TRUE(std::ranges::equal(unpacked.Row(y),
                                       std::span(whole).subspan(size_t(y) * unpacked.Width(), unpacked.Width())))
            << "row " << y;
    }

    // For a texture, every band has its red and blue swapped as it is unpacked.
    Bitmap redFirst = Unpack(sky, texels, TexelOrder::RedFirst);
    // Swapping equal red and blue changes nothing, so the comparison after the swap back would
    // hold even if Unpack ignored the order.
    EXPECT_NE(redFirst.Row(1)[1], unpacked.Row(1)[1]) << "a sky of grey would show nothing";
    SwapRedAndBlue(redFirst);
    for (int y = 0; y < unpacked.Height(); ++y) {
        ASSERT_TRUE(std::ranges::equal(redFirst.Row(y), unpacked.Row(y))) << "row " << y;
    }
}

}  // namespace
TEST(Texels, HalvingAveragesFourTexelsAndRepeatsTheEdgeIntoTheGutter) {
    // Three by two texels inside a gutter of one: a red column, a blue one and a clear one of odd width.
    constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kClear = 0;
    // The rows below are filled by fixed index, 0 to 4, which fits a gutter of one.
    Bitmap framed(3 + 2 * kPictureGutter, 2 + 2 * kPictureGutter);
    for (int y = 0; y < framed.Height(); ++y) {
        const auto row = framed.Row(y);
        row[0] = row[1] = kRed;
        row[2] = kBlue;
        row[3] = row[4] = kClear;
    }

    const Bitmap halved = Halve(framed);
    // An odd side is rounded up: three columns become two, and the two rows one.
    ASSERT_EQ(halved.Width(), 2 + 2 * kPictureGutter);
    ASSERT_EQ(halved.Height(), 1 + 2 * kPictureGutter);
    const auto middle = halved.Row(kPictureGutter);
    // Two red and two blue texels give (255 + 255 + 2) / 4 = 128, or 0x80, in both channels, while
    // alpha stays full.
    EXPECT_EQ(middle[1], 0xff800080u) << "red and blue share a texel";
    EXPECT_EQ(middle[2], 0u) << "the odd column is averaged with its own repeat";
    EXPECT_EQ(middle[0], middle[1]) << "the gutter repeats the edge";
    EXPECT_EQ(middle[3], middle[2]);
    // Rows 0 and 2 are the gutter above and below the single row of the picture.
    for (const int y : {0, 2}) EXPECT_TRUE(std::ranges::equal(halved.Row(y), middle)) << y;
}

TEST(Texels, ALargePictureIsHalvedAlikeInEveryBandOfRows) {
    // Large enough to be halved on several threads, each texel different, and an odd number of rows.
    constexpr int kWidth = 700, kHeight = 601;
    Bitmap framed(kWidth + 2 * kPictureGutter, kHeight + 2 * kPictureGutter);
    for (int y = 0; y < framed.Height(); ++y) {
        // The value changes along both axes, so a row or column taken from the wrong place shows
        // up as a different average.
        for (int x = 0; x < framed.Width(); ++x) framed.Row(y)[x] = 0xff000000u | (x * 7 + y * 13) % 0xffffff;
    }
    const auto channel = [](uint32_t texel, int shift) { return texel >> shift & 0xff; };
    const Bitmap halved = Halve(framed);
    for (int y = 0; y < (kHeight + 1) / 2; ++y) {
        // The last of the 301 halved rows has no partner: for y = 300 the lower row would be 601,
        // so it is held at 600 and the row is averaged with itself. The width is even, so columns
        // need no such limit.
        const int top = 2 * y + kPictureGutter, bottom = std::min(2 * y + 1, kHeight - 1) + kPictureGutter;
        for (int x = 0; x < kWidth / 2; ++x) {
            const int left = 2 * x + kPictureGutter;
            const uint32_t four[] = {framed.Row(top)[left], framed.Row(top)[left + 1], framed.Row(bottom)[left],
                                     framed.Row(bottom)[left + 1]};
            for (const int shift : {0, 8, 16}) {
                // Starting at 2 rounds the division by four to the nearest: a sum of 5 gives 1,
                // and a sum of 6 gives 2.
                uint32_t sum = 2;
                for (const uint32_t texel : four) sum += channel(texel, shift);
                ASSERT_EQ(channel(halved.Row(y + kPictureGutter)[x + kPictureGutter], shift), sum / 4)
                    << "row " << y << ", column " << x;
            }
        }
    }
}

}  // namespace ember

#include "engine/render/texels.h"

#include <zstd.h>

#include <algorithm>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/base/run_together.h"
#include "engine/render/atlas.h"

namespace ember {

std::string ReadTexels(const Atlas& atlas) { return ReadAsset(atlas.name + ".texels"); }

MappedAsset MapTexels(const Atlas& atlas) { return MappedAsset(atlas.name + ".texels"); }

namespace {

/// A large picture spreads its bands over this many threads.
constexpr unsigned kMostBandThreads = 4;
/// Halving fewer texels than this on a thread of its own costs more than it saves.
constexpr int kTexelsHalvedTogether = 1 << 16;

/// Rows of a picture packed on their own.
struct Band {
    std::string_view packed;
    size_t firstByte, byteCount;  // Unpacked.
};

void SwapRedAndBlue(std::span<std::uint32_t> texels) {
    for (std::uint32_t& texel : texels) texel = (texel & 0xff00ff00) | (texel >> 16 & 0xff) | (texel & 0xff) << 16;
}

}  // namespace

void SwapRedAndBlue(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) SwapRedAndBlue(bitmap.Row(y));
}

namespace {

/// The bands of a picture's packed texels, which must unpack to `size` bytes in all.
std::vector<Band> BandsOf(const Picture& picture, std::string_view texels, size_t size) {
    const auto damaged = [&] { Fatal("{}.texels: the picture {} is damaged", picture.atlas->name, picture.name); };
    if (picture.firstByte > texels.size() || picture.byteCount > texels.size() - picture.firstByte) damaged();

    // The bake packs a large picture in bands of rows, each on its own, so that it can be unpacked on several threads.
    std::vector<Band> bands;
    size_t unpackedSize = 0;
    for (std::string_view packed = texels.substr(picture.firstByte, picture.byteCount); !packed.empty();) {
        const size_t length = ZSTD_findFrameCompressedSize(packed.data(), packed.size());
        const unsigned long long bandSize = ZSTD_getFrameContentSize(packed.data(), packed.size());
        if (ZSTD_isError(length) || bandSize > size - unpackedSize) damaged();
        bands.push_back({packed.substr(0, length), unpackedSize, bandSize});
        unpackedSize += bandSize;
        packed.remove_prefix(length);
    }
    if (unpackedSize != size) damaged();
    return bands;
}

size_t FramedBytes(const Picture& picture) {
    return sizeof(std::uint32_t) * static_cast<size_t>(picture.width + 2 * kPictureGutter) *
           static_cast<size_t>(picture.height + 2 * kPictureGutter);
}

}  // namespace

void CheckTexels(const Picture& picture, std::string_view texels) { BandsOf(picture, texels, FramedBytes(picture)); }

Bitmap Unpack(const Picture& picture, std::string_view texels, TexelOrder order) {
    Bitmap bitmap = Bitmap::Unset(picture.width + 2 * kPictureGutter, picture.height + 2 * kPictureGutter);
    const auto damaged = [&] { Fatal("{}.texels: the picture {} is damaged", picture.atlas->name, picture.name); };
    auto* const unpacked = reinterpret_cast<std::byte*>(bitmap.Row(0).data());
    const std::vector<Band> bands = BandsOf(picture, texels, bitmap.Row(0).size_bytes() * bitmap.Height());
    RunTogether(bands.size(), kMostBandThreads, [&](size_t i) {
        const Band& band = bands[i];
        if (ZSTD_decompress(unpacked + band.firstByte, band.byteCount, band.packed.data(), band.packed.size()) !=
            band.byteCount) {
            damaged();
        }
        // While the band is still in the cache.
        if (order == TexelOrder::RedFirst) {
            SwapRedAndBlue({reinterpret_cast<std::uint32_t*>(unpacked + band.firstByte), band.byteCount / 4});
        }
    });
    return bitmap;
}

namespace {

/// The mean of four premultiplied texels, two channels at a time in the free bits between them.
std::uint32_t MeanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t kEvenChannels = 0x00ff00ff, kRounding = 0x00020002;
    const auto sum = [](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        return (a & kEvenChannels) + (b & kEvenChannels) + (c & kEvenChannels) + (d & kEvenChannels) + kRounding;
    };
    const std::uint32_t blueAndRed = sum(a, b, c, d) >> 2 & kEvenChannels;
    const std::uint32_t greenAndAlpha = sum(a >> 8, b >> 8, c >> 8, d >> 8) >> 2 & kEvenChannels;
    return blueAndRed | greenAndAlpha << 8;
}

}  // namespace

Bitmap Halve(const Bitmap& framed) {
    constexpr int g = kPictureGutter;
    const int width = framed.Width() - 2 * g, height = framed.Height() - 2 * g;
    const int halfWidth = (width + 1) / 2, halfHeight = (height + 1) / 2;
    Bitmap halved = Bitmap::Unset(halfWidth + 2 * g, halfHeight + 2 * g);

    // A large picture is halved in bands of rows side by side.
    const int bands = std::clamp(halfWidth * halfHeight / kTexelsHalvedTogether, 1, static_cast<int>(kMostBandThreads));
    RunTogether(bands, kMostBandThreads, [&](size_t band) {
        const int first = halfHeight * static_cast<int>(band) / bands;
        const int last = halfHeight * static_cast<int>(band + 1) / bands;
        for (int y = first; y < last; ++y) {
            const std::uint32_t* top = framed.Row(2 * y + g).data() + g;
            const std::uint32_t* bottom = framed.Row(std::min(2 * y + 1, height - 1) + g).data() + g;
            std::uint32_t* row = halved.Row(y + g).data() + g;
            for (int x = 0; x < halfWidth; ++x) {
                const int left = 2 * x, right = std::min(left + 1, width - 1);
                row[x] = MeanOf(top[left], top[right], bottom[left], bottom[right]);
            }
        }
    });
    // The gutter repeats the edge, as the bake's does.
    for (int y = g; y < halfHeight + g; ++y) {
        const std::span<std::uint32_t> row = halved.Row(y);
        std::fill_n(row.begin(), g, row[g]);
        std::fill_n(row.end() - g, g, row[halfWidth + g - 1]);
    }
    for (int y = 0; y < g; ++y) {
        std::ranges::copy(halved.Row(g), halved.Row(y).begin());
        std::ranges::copy(halved.Row(halfHeight + g - 1), halved.Row(halfHeight + g + y).begin());
    }
    return halved;
}

}  // namespace ember

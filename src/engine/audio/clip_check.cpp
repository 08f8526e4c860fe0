/*
 * Reads each .wav file under the sounds and music folders and stops at the first fault. The header
 * is checked field by field against the one accepted layout, then against the file's real size,
 * and last the samples are tested for noise. The order matters, since later checks use fields that
 * earlier ones have passed.
 */
#include "engine/audio/clip_check.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

constexpr size_t kHeaderBytes = 44;
constexpr int kBytesPerSample = 2;
constexpr std::uint32_t kLowestRate = 8000, kHighestRate = 96000;
constexpr int kMostChannels = 2;
/// Samples whose steps are compared at a time, so that a stretch of noise shows even inside a long piece.
constexpr size_t kStretch = 4096;
/// The mean step between samples as a share of the full scale. The bake's loudest sounds stay below 0.05, while
/// random bytes step by two thirds of it.
constexpr double kNoisiestStep = 0.25;
constexpr double kFullScale = 32768;

// Starts at the highest byte, so 44 AC in hex gives 0xAC44, or 44100. Without the cast to
// unsigned, a byte above 127 would spread its sign over the higher bits.
std::uint32_t LittleEndianAt(std::string_view bytes, size_t at, size_t size) {
    std::uint32_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

void CheckClip(const std::string& file) {
    const std::string bytes = ReadAsset(file);
    const auto fail = [&](std::string_view problem) { Fatal("{}: {}", file, problem); };
    if (bytes.size() < kHeaderBytes) fail("the header is cut short");
    const std::string_view text = bytes;
    const auto field = [&](size_t at, size_t size) { return LittleEndianAt(text, at, size); };
    if (text.substr(0, 4) != "RIFF" || text.substr(8, 8) != "WAVEfmt " || text.substr(36, 4) != "data") {
        fail("not a wave of the baked layout");
    }
    const std::uint32_t channels = field(22, 2), rate = field(24, 4), bits = field(34, 2);
    if (field(16, 4) != 16 || field(20, 2) != 1) fail("the format: expected plain samples");
    // Must come before the frame size is worked out, as a count of 0 would make the remainder
    // below divide by zero.
    if (channels < 1 || channels > kMostChannels) fail("the channels: expected 1 or 2");
    if (rate < kLowestRate || rate > kHighestRate) fail("the sample rate is out of range");
    if (bits != 8 * kBytesPerSample) fail("the bits per sample: expected 16");
    const std::uint32_t frameBytes = channels * kBytesPerSample;
    if (field(32, 2) != frameBytes || field(28, 4) != rate * frameBytes) fail("the byte rate does not fit the format");
    const size_t body = bytes.size() - kHeaderBytes;
    // The length at byte 4 leaves out the first eight bytes of the file, the one at byte 40 the
    // whole header.
    if (field(40, 4) != body || field(4, 4) != bytes.size() - 8) fail("the length does not fit the file");
    if (body == 0 || body % frameBytes != 0) fail("the body is not whole frames");

    const auto sample = [&](size_t i) {
        return static_cast<std::int16_t>(field(kHeaderBytes + i * kBytesPerSample, kBytesPerSample));
    };
    const size_t samples = body / kBytesPerSample;
    // Only whole stretches are measured; samples left over at the end are not.
    for (size_t first = 0; first + kStretch <= samples; first += kStretch) {
        double steps = 0;
        // Compares samples of the same channel: in stereo, sample 2 with sample 0. Neighbours
        // would measure the difference between left and right instead. Starting `channels` in
        // keeps both samples inside the stretch.
        for (size_t i = first + channels; i < first + kStretch; ++i)
            steps += std::abs(sample(i) - sample(i - channels));
        // The limit is a mean step of 0.25 * 32768 = 8192.
        if (steps / (kStretch - channels) / kFullScale > kNoisiestStep) fail("the body is noise, not a baked sound");
    }
}

}  // namespace

void CheckAudioClips() {
    for (const char* folder : {"sounds", "music"}) {
        for (const std::string& file : ListAssets(folder, ".wav")) CheckClip(file);
    }
}

}  // namespace ember

#include "bake/music_baker.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "bake/hearing.h"
#include "bake/wave.h"

namespace ember::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kChannels = 2;
/// LUFS, as a fight's music is heard; a score's "% level=-3" sets it that much lower.
constexpr double kLoudness = -17.5;
/// Music plays well under full volume, so it may peak higher than a sound.
constexpr double kCeilingDecibels = -1.5;

/// A temporary folder in which the outside programs do their work.
class Workshop {
public:
    explicit Workshop(Path source) : source_(std::move(source)) {
        std::string name = std::filesystem::temp_directory_path() / "emberwake-bake-XXXXXX";
        if (!mkdtemp(name.data())) Fail(name, 0, "cannot be created");
        folder_ = name;
    }
    Workshop(const Workshop&) = delete;
    ~Workshop() {
        std::error_code ignored;
        remove_all(folder_, ignored);
    }

    Path File(const char* name) const { return folder_ / name; }

    /// Returns what the command printed.
    std::string Run(const std::string& command) const {
        const int status = std::system(fmt::format("cd '{}' && {} >log 2>&1", folder_.string(), command).c_str());
        std::string log = ReadFile(File("log"));
        if (status != 0) Fail(source_, 0, fmt::format("'{}' failed: {}", command, log));
        return log;
    }

private:
    Path source_, folder_;
};

/// abc2midi succeeds whatever it finds, and even its warnings (a short bar) put the voices out of step.
void CheckScore(const std::string& log, const Path& source) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        long number = 0;
        std::sscanf(line.c_str(), "%*s in line-char %ld", &number);
        Fail(source, number, line);
    }
}

/// The length of a MIDI file of one tempo, to the nearest beat.
double ScoreSeconds(const std::string& midi) {
    constexpr uint32_t kMeta = 0xff, kTempo = 0x51, kSystem = 0xf0, kProgram = 0xc0, kPressure = 0xd0;
    constexpr size_t kDivisionAt = 12, kChunkHeader = 8;
    size_t at = kDivisionAt;
    const auto fixed = [&](int bytes) {
        uint32_t value = 0;
        while (bytes-- > 0) value = value << 8 | static_cast<uint8_t>(midi.at(at++));
        return value;
    };
    const auto variable = [&] {
        uint32_t value = 0, byte = 0x80;
        while (byte & 0x80) byte = fixed(1), value = value << 7 | (byte & 0x7f);
        return value;
    };
    const double ticksPerBeat = fixed(2);
    uint32_t longest = 0, microsecondsPerBeat = 0;
    while (at < midi.size()) {
        at += kChunkHeader / 2;
        const size_t size = fixed(kChunkHeader / 2), end = at + size;
        for (uint32_t ticks = 0; at < end;) {
            ticks += variable();
            longest = std::max(longest, ticks);
            const uint32_t status = fixed(1), kind = status & kSystem;
            if (kind == kSystem) {
                const bool isTempo = status == kMeta && fixed(1) == kTempo;
                const uint32_t value = fixed(variable());
                if (isTempo) microsecondsPerBeat = value;
            } else {
                at += kind == kProgram || kind == kPressure ? 1 : 2;
            }
        }
    }
    return std::round(longest / ticksPerBeat) * microsecondsPerBeat / 1e6;
}

/// The score's "% level=" comment, in decibels; 0 if it has none.
double ScoreLevel(const std::string& score, const Path& source) {
    constexpr std::string_view kLevel = "% level=";
    const size_t at = score.find(kLevel);
    if (at == std::string::npos) return 0;
    const std::string value = score.substr(at + kLevel.size(), score.find('\n', at) - at - kLevel.size());
    try {
        return std::stod(value);
    } catch (const std::exception&) {
        Fail(source, 0, fmt::format("'{}' is not a level in decibels", value));
    }
}

/// Cuts the recording to `length` and lays what rang on beyond it over the start.
void FoldTail(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace

void BakeMusic(Job& job) {
    const Workshop workshop(job.Source());
    const std::string score = job.Read(job.Source());
    const double level = ScoreLevel(score, job.Source());
    WriteFile(workshop.File("score.abc"), score);
    CheckScore(workshop.Run("abc2midi score.abc -o score.mid"), job.Source());
    const size_t length = SampleCount(ScoreSeconds(ReadFile(workshop.File("score.mid")))) * kChannels;
    workshop.Run(
        fmt::format("fluidsynth -niq -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.7 -C0 "
                    "-r {} -T raw -O float -F take.raw {} score.mid",
                    kSampleRate, kSoundFont));

    const std::string take = ReadFile(workshop.File("take.raw"));
    Samples samples(take.size() / sizeof(float));
    std::memcpy(samples.data(), take.data(), samples.size() * sizeof(float));
    constexpr float kFaintest = 1e-4f;
    if (length == 0 || Peak(samples) < kFaintest) Fail(job.Source(), 0, "plays nothing");
    FoldTail(samples, length);

    const double loudness =
        IntegratedLoudness(samples, kChannels, 0, static_cast<double>(length) / kChannels / kSampleRate);
    AmplifyWithinCeiling(samples, FromDecibels(kLoudness + level - loudness), kCeilingDecibels);
    job.Write(fmt::format("music/{}.wav", job.Name().stem().string()), EncodeWave(samples, kChannels));
}

}  // namespace ember::bake

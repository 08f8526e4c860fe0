// Measures the baked sounds and tunes against the targets of docs/audio.md.

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "bake/hearing.h"
#include "bench/scenes.h"
#include "core/services/audio_manager.h"
#include "engine/base/assets.h"

namespace ember {
namespace {

using bake::Hear;
using bake::Hearing;

// The targets of docs/audio.md. Loudness is in LUFS over the loudest 400 ms, as heard from both speakers.
constexpr double kLoudest = -13.5, kHighestPeak = -3, kMostAbove10k = 0.05;
// The LU by which the median plain hit must lead the median swing, a cue's least loudness, and the
// share of its energy, from 0 to 1, that must clear the music.
constexpr double kHitsOverSwings = 1, kQuietestCue = -22, kCueClearing = 0.5;
// The seam's limit binds one way only: a tune may start at most this much louder than it ends, but
// any amount quieter.
constexpr double kLeastRange = 4, kMostRange = 8, kLeastSections = 4, kMostSeam = 3;
constexpr double kHomeUnderLeast = 2.5, kHomeUnderMost = 3.5;

/// The targets missed, each in a few words.
std::vector<std::string> misses;

// A miss is noted and the run goes on, so that one verdict can list them all.
void Hold(bool met, std::string miss) {
    if (!met) misses.push_back(std::move(miss));
}

struct Heard {
    std::string name;
    Hearing hearing;
};

/// A group of sounds that should sound alike in strength.
struct Family {
    const char* name;
    std::function<bool(std::string_view)> holds;
    double mostSpread;  ///< LU between its loudest and its quietest.
};

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool StartsWithAny(std::string_view name, std::initializer_list<std::string_view> starts) {
    return std::ranges::any_of(starts, [&](std::string_view start) { return name.starts_with(start); });
}

// Looks past the first underscore: "x_atk1" is tested as "atk1". Without an underscore, npos + 1
// wraps to 0 and the whole name is tested.
bool IsAttack(std::string_view name) {
    return RoleOf(name) == SoundRole::Blow && StartsWithAny(name.substr(name.find('_') + 1), {"atk", "AT"});
}

// `BenchSound` looks up the medians of "plain hits" and "swings" by these names, so a rename here
// must be made there too. The two families of heroes split the blows between them: whatever
// `IsAttack` turns down is a skill.
const Family kFamilies[] = {
    {"plain hits",
     [](auto name) {
         return OneOf(name, {"hit", "hit_blade", "hit_metal", "hit_magic"});
     },
     2},
    {"heavy hits",
     [](auto name) {
         return OneOf(name, {"hit_heavy", "hit_crit", "block", "hero_hurt"});
     },
     3},
    {"swings",
     [](auto name) {
         return OneOf(name, {"swing", "swing_blade", "swing_heavy", "thrust", "throw"});
     },
     3},
    {"heroes' attacks", IsAttack, 6},
    {"heroes' skills", [](auto name) { return RoleOf(name) == SoundRole::Blow && !IsAttack(name); }, 8},
    {"cues", [](auto name) { return RoleOf(name) == SoundRole::Cue; }, 6},
    {"blasts",
     [](auto name) {
         return StartsWithAny(name, {"explosion", "ground_slam", "turret_fall", "crystal_fall"});
     },
     4},
};

double Decibels(double gain) { return 20 * std::log10(gain); }

Hearing HearAsset(const std::string& file) {
    int channels = 0;
    // `ReadWave` sets `channels`, so it needs a statement of its own before `Hear`: the order in
    // which one call's arguments are worked out is not fixed.
    const bake::Samples samples = bake::ReadWave(ReadAsset(file), channels);
    return Hear(samples, channels);
}

/// The share of a cue's energy from 300 Hz to 8 kHz that lies in bands where it stands 6 dB over the music, each
/// at its mixing volume.
double ShareClearing(const Hearing& cue, const Hearing& bed) {
    constexpr double kClearance = 6;
    // Only the difference between the two volumes matters, so all of it is put on the cue. An
    // effect gain twice the music's lifts each band by about 6 dB, and a band then clears if it
    // measures no lower than the music's.
    const double lift = Decibels(AudioManager::kEffectVolume) - Decibels(AudioManager::kMusicVolume);
    double total = 0, clear = 0;
    for (int band = 0; band < Hearing::kBands; ++band) {
        // Both edges must fit, so a band that straddles 300 Hz is left out; the upper limit leaves
        // room for one that ends just over 8 kHz.
        if (Hearing::BandFloorHz(band) < 300 || Hearing::BandFloorHz(band + 1) > 8200) continue;
        // Decibels cannot be summed as energy, so they go back to power first: 20 dB weighs 100
        // and 10 dB weighs 10.
        const double energy = std::pow(10, cue.loudestBands[band] / 10);
        total += energy;
        if (cue.loudestBands[band] + lift >= bed.meanBands[band] + kClearance) clear += energy;
    }
    // A cue without energy in these bands gets 0, which counts as not heard, instead of dividing 0
    // by 0.
    return total > 0 ? clear / total : 0;
}

void PrintTunes(const std::vector<Heard>& tunes) {
    fmt::print("\n{:14} {:>6} {:>6} {:>6} {:>8} {:>7} {:>7} {:>7}\n", "tune", "LUFS", "range", "peak", "sections",
               ">2 kHz", ">10 kHz", "seam");
    double fights = -100;
    for (const auto& [name, hearing] : tunes) {
        if (name != "HomeMusic") fights = std::max(fights, hearing.integrated);
    }
    for (const auto& [name, hearing] : tunes) {
        int channels = 0;
        // The wave is read a second time because the curves over time need the samples, and
        // `Heard` keeps only the results.
        const bake::Samples samples = bake::ReadWave(ReadAsset(fmt::format("music/{}.wav", name)), channels);
        // Eight-second stretches, about four bars, show the builds and the drops.
        const std::vector<double> stretches = bake::LoudnessOverTime(samples, channels, 8, 4);
        const auto [quietest, loudest] = std::ranges::minmax(stretches);
        // The last moment into the first: a loop that sinks at its end comes back with a jolt.
        const std::vector<double> moments = bake::LoudnessOverTime(samples, channels, 0.4, 0.4);
        // A tune that ends at -20 and starts at -16 has a seam of +4, which misses the limit of 3;
        // one that starts quieter than it ends has a negative seam and passes.
        const double seam = moments.front() - moments.back();
        fmt::print("{:14} {:6.1f} {:6.1f} {:6.1f} {:8.1f} {:6.1f}% {:6.2f}% {:+7.1f}\n", name, hearing.integrated,
                   hearing.range, hearing.truePeak, loudest - quietest, 100 * hearing.above2k, 100 * hearing.above10k,
                   seam);
        Hold(hearing.range >= kLeastRange && hearing.range <= kMostRange, name + "'s range");
        Hold(loudest - quietest >= kLeastSections, name + "'s sections");
        Hold(seam <= kMostSeam, name + "'s seam");
    }
    const auto home = std::ranges::find(tunes, "HomeMusic", &Heard::name);
    // With the louder fight at -14 and the home theme at -17 this is 3, inside the band from 2.5
    // to 3.5.
    const double under = fights - home->hearing.integrated;
    fmt::print("the home theme sits {:.1f} LU under the louder fight\n", under);
    Hold(under >= kHomeUnderLeast && under <= kHomeUnderMost, "the home theme's place");
}

}  // namespace

// Hears every sound and tune once, then judges the sounds by family, one by one and as cues over
// the two fight tunes, and last the tunes. `misses` outlives a call, so it is emptied first.
void BenchSound() {
    misses.clear();
    std::vector<Heard> sounds, tunes;
    for (const std::string& file : ListAssets("sounds", ".wav")) {
        // For "sounds/hit.wav" the name starts at 7 and has 14 - 7 - 4 = 3 letters, "hit"; the 4
        // is the length of ".wav". Without a slash, npos + 1 wraps to 0.
        const size_t slash = file.rfind('/') + 1;
        sounds.push_back({file.substr(slash, file.size() - slash - 4), HearAsset(file)});
    }
    for (const std::string_view name : EnumNames<MusicType>()) {
        tunes.push_back({std::string(name), HearAsset(fmt::format("music/{}.wav", name))});
    }
    // These refer into `tunes`, as the pointers below do into `sounds`: neither vector may grow
    // from here on.
    const Hearing& battle = std::ranges::find(tunes, "CampaignMusic", &Heard::name)->hearing;
    const Hearing& boss = std::ranges::find(tunes, "BossModeMusic", &Heard::name)->hearing;

    fmt::print("{} sounds, as heard from both speakers, loudness in LUFS over the loudest 400 ms\n", sounds.size());
    fmt::print("{:22} {:>5} {:>6} {:>6} {:>6} {:>6} {:>7}\n", "family", "count", "median", "least", "most", "spread",
               "target");
    std::map<std::string_view, double> medians;
    for (const Family& family : kFamilies) {
        std::vector<const Heard*> members;
        for (const Heard& sound : sounds) {
            if (family.holds(sound.name)) members.push_back(&sound);
        }
        if (members.empty()) continue;
        // Once sorted, the front is the quietest, the back the loudest and the middle the median.
        // An even count takes the upper of the two middle ones: of four members, the third
        // quietest.
        std::ranges::sort(members, {}, [](const Heard* sound) { return sound->hearing.momentary; });
        const Hearing &least = members.front()->hearing, &most = members.back()->hearing;
        fmt::print("{:22} {:5} {:6.1f} {:6.1f} {:6.1f} {:6.1f} {:7.1f}  {} to {}\n", family.name, members.size(),
                   members[members.size() / 2]->hearing.momentary, least.momentary, most.momentary,
                   most.momentary - least.momentary, family.mostSpread, members.front()->name, members.back()->name);
        Hold(most.momentary - least.momentary <= family.mostSpread, fmt::format("the spread of {}", family.name));
        medians[family.name] = members[members.size() / 2]->hearing.momentary;
    }
    Hold(medians["plain hits"] - medians["swings"] >= kHitsOverSwings, "hits over swings");

    // One list of pointers is sorted afresh for each ranking, so `sounds` keeps its own order for
    // the tables that follow.
    std::vector<const Heard*> byLoudness;
    for (const Heard& sound : sounds) byLoudness.push_back(&sound);
    std::ranges::sort(byLoudness, std::greater{}, [](const Heard* sound) { return sound->hearing.momentary; });
    fmt::print("\nloudest:");
    for (size_t i = 0; i < 6; ++i) fmt::print(" {} {:.1f},", byLoudness[i]->name, byLoudness[i]->hearing.momentary);
    fmt::print("\nquietest:");
    for (size_t i = byLoudness.size() - 6; i < byLoudness.size(); ++i)
        fmt::print(" {} {:.1f},", byLoudness[i]->name, byLoudness[i]->hearing.momentary);

    std::ranges::sort(byLoudness, std::greater{}, [](const Heard* sound) { return sound->hearing.above10k; });
    fmt::print("\nmost above 10 kHz:");
    for (size_t i = 0; i < 6; ++i)
        fmt::print(" {} {:.1f}%,", byLoudness[i]->name, 100 * byLoudness[i]->hearing.above10k);
    std::ranges::sort(byLoudness, std::greater{}, [](const Heard* sound) { return sound->hearing.centroid; });
    fmt::print("\nhighest centres:");
    for (size_t i = 0; i < 6; ++i) fmt::print(" {} {:.0f} Hz,", byLoudness[i]->name, byLoudness[i]->hearing.centroid);
    const auto worstPeak = std::ranges::max(sounds, {}, [](const Heard& sound) { return sound.hearing.truePeak; });
    fmt::print("\nhighest true peak: {} {:.1f} dBTP\n", worstPeak.name, worstPeak.hearing.truePeak);
    for (const auto& [name, hearing] : sounds) {
        Hold(hearing.momentary <= kLoudest, name + " is too loud");
        Hold(hearing.truePeak <= kHighestPeak, name + "'s peak");
        Hold(hearing.above10k <= kMostAbove10k, name + " hisses");
    }

    fmt::print("\n{:16} {:>6} {:>10} {:>10}\n", "cue", "LUFS", "over fight", "over boss");
    for (const auto& [name, hearing] : sounds) {
        if (RoleOf(name) != SoundRole::Cue) continue;
        // The worse of the two fights decides: a cue that clears 60% over one and 40% over the
        // other counts as 0.4 and misses the target of 0.5.
        const double clearing = std::min(ShareClearing(hearing, battle), ShareClearing(hearing, boss));
        fmt::print("{:16} {:6.1f} {:9.0f}% {:9.0f}%\n", name, hearing.momentary, 100 * ShareClearing(hearing, battle),
                   100 * ShareClearing(hearing, boss));
        Hold(hearing.momentary >= kQuietestCue && clearing >= kCueClearing, name + " is not heard");
    }
    const Hearing& click = std::ranges::find(sounds, "BtnClick", &Heard::name)->hearing;
    const Hearing& home = std::ranges::find(tunes, "HomeMusic", &Heard::name)->hearing;
    fmt::print("the click stands {:.1f} LU over the home theme\n",
               click.momentary + Decibels(AudioManager::kEffectVolume) - home.integrated -
                   Decibels(AudioManager::kMusicVolume));
    PrintTunes(tunes);
    // This has to follow `PrintTunes`, which still adds misses. The fight mixes come after the
    // verdict and have no part in it.
    fmt::print("{}\n", misses.empty() ? "every target is met" : fmt::format("missed: {}", fmt::join(misses, ", ")));
    BenchFightMixes();
}

}  // namespace ember

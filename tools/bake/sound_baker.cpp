/*
 * Bakes each recipe of the source into a mono wave file. The families are read into the same map
 * first, so that the source's recipes can build on them, but they get no files of their own.
 * Render mixes the layers, calling itself for nested recipes, and Master then sets the loudness.
 */
#include "bake/sound_baker.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bake/recipe.h"

namespace ember::bake {
namespace {

constexpr const char* kFamilies = "audio/_families.sounds";
constexpr double kLoudnessDecibels = -18;

Samples Render(const Recipe& recipe, const Recipes& known, double pitch, double length, std::mt19937& seeds) {
    Samples mix;
    for (const Layer& layer : recipe.layers) {
        // A fractional repeat is cut down: three notes with repeat 2.9 give six strikes.
        const size_t strikes = layer.notes.size() * static_cast<size_t>(layer.repeat);
        for (size_t i = 0; i < strikes; ++i) {
            const double partPitch = pitch * layer.pitch * std::exp2(layer.notes[i % layer.notes.size()] / 12);
            const double partLength = length * layer.length;
            // Each struck tone draws a fresh seed, so repeats of a noise differ. Reordering layers
            // changes which seed each one gets.
            Samples part = layer.tone ? Synthesize(*layer.tone, partPitch, partLength, seeds())
                                      : Render(known.at(layer.recipe), known, partPitch, partLength, seeds);
            if (layer.reverse) std::ranges::reverse(part);
            // Start times stretch with the outer length but not with the layer's own: at 1, every
            // 0.2 and length 0.5 put strike 2 at 0.7 seconds.
            MixInto(mix, part, SampleCount((layer.at + i * layer.every) * length), layer.gain);
        }
    }
    if (recipe.room > 0) AddRoom(mix, recipe.room);
    return mix;
}

/// Brings the sound to its loudness, rounding off the tallest peaks so that sharp sounds can get there too.
void Master(Samples& samples, double level) {
    constexpr float kKnee = 0.7f;
    const float target = FromDecibels(kLoudnessDecibels + level);
    // Rounding the peaks and declicking both alter the loudness, so it is measured again for the
    // final gain.
    Amplify(samples, target / Loudness(samples));
    for (float& sample : samples) sample = kKnee * std::tanh(sample / kKnee);
    Declick(samples);
    AmplifyWithinCeiling(samples, target / Loudness(samples));
}

}  // namespace

void BakeSounds(Job& job) {
    Recipes known;
    const Path families = job.Locate(kFamilies);
    ReadRecipes(job.Read(families), families, known);
    for (const std::string& name : ReadRecipes(job.Read(job.Source()), job.Source(), known)) {
        const Recipe& recipe = known[name];
        // Seeded by name: each sound has its own noise, and the same at every bake.
        std::seed_seq seed(name.begin(), name.end());
        std::mt19937 seeds(seed);
        Samples samples = Render(recipe, known, 1, 1, seeds);
        // Must come before Master, which divides by the loudness.
        if (Peak(samples) == 0) Fail(job.Source(), recipe.line, fmt::format("'{}' is silent", name));
        Master(samples, recipe.level);
        job.Write(fmt::format("sounds/{}.wav", name), EncodeWave(samples, 1));
    }
}

}  // namespace ember::bake

#pragma once

#include <optional>

#include "bake/job.h"
#include "bake/synth.h"

namespace ember::bake {

/// One ingredient of a sound: a tone or an earlier recipe, and how it is played.
struct Layer {
    std::optional<Tone> tone;
    std::string recipe;
    double at = 0, gain = 1, pitch = 1, length = 1;
    std::vector<double> notes = {0};  ///< Played one after another, each so many semitones up.
    double repeat = 1, every = 0;
    bool reverse = false;
};

struct Recipe {
    long line = 0;
    std::vector<Layer> layers;
    double room = 0;
    double level = 0;  ///< Decibels above the common loudness.
};

using Recipes = std::map<std::string, Recipe>;

/// Adds the recipes of a .sounds file (docs/audio.md) to those known, and returns their names.
std::vector<std::string> ReadRecipes(const std::string& text, const Path& file, Recipes& known);

}  // namespace ember::bake

/*
 * Parses the text of sound recipes word by word. A word ending in a colon opens a recipe, a
 * waveform or known name adds a layer to it, and key=value words change the newest recipe or its
 * last layer, so the order of words matters. The tables tie keys to member pointers and allowed
 * ranges. Helpers throw std::invalid_argument through Reject, and ReadRecipes adds the file and
 * line in one place.
 */
#include "bake/recipe.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace ember::bake {
namespace {

const std::map<std::string, Waveform> kWaveforms = {{"sine", Waveform::Sine},
                                                    {"saw", Waveform::Saw},
                                                    {"square", Waveform::Square},
                                                    {"noise", Waveform::Noise},
                                                    {"crackle", Waveform::Crackle}};

struct Range {
    double least, most;
};

// The lower bounds of kHertz and kFactor stay above zero because the synthesizer divides by
// neighbouring sweep values, by q and by length.
constexpr Range kSeconds{0, 10}, kDuration{0.005, 10}, kFactor{0.01, 20}, kHertz{1, 20000}, kSemitones{-48, 48};

// Pairs a member pointer with its range, so that one Set serves Recipe, Layer and Tone.
template <class Owner>
using Settings = std::map<std::string, std::pair<double Owner::*, Range>>;

const Settings<Recipe> kRecipeSettings = {{"room", {&Recipe::room, {0, 1}}}, {"level", {&Recipe::level, {-30, 10}}}};
const Settings<Layer> kLayerSettings = {{"at", {&Layer::at, kSeconds}},        {"every", {&Layer::every, kSeconds}},
                                        {"gain", {&Layer::gain, kFactor}},     {"pitch", {&Layer::pitch, kFactor}},
                                        {"length", {&Layer::length, kFactor}}, {"repeat", {&Layer::repeat, {1, 64}}}};
const Settings<Tone> kToneSettings = {
    {"attack", {&Tone::attack, kSeconds}}, {"hold", {&Tone::hold, kSeconds}},    {"q", {&Tone::q, kFactor}},
    {"drive", {&Tone::drive, kFactor}},    {"fm", {&Tone::fm, kFactor}},         {"depth", {&Tone::depth, kFactor}},
    {"vibrato", {&Tone::vibrato, kHertz}}, {"tremolo", {&Tone::tremolo, kHertz}}};
const std::map<std::string, Sweep Tone::*> kSweeps = {
    {"hz", &Tone::hz}, {"low", &Tone::low}, {"band", &Tone::band}, {"high", &Tone::high}};

template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

double Number(const std::string& text, Range range) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A string's data ends in '\0', so anything else at `end` is an unread rest, as in "12x". The
    // range test is negated as a whole so that NaN fails it too.
    if (error != std::errc{} || *end != '\0' || !(value >= range.least && value <= range.most)) {
        Reject("'{}' is not a number from {} to {}", text, range.least, range.most);
    }
    return value;
}

std::vector<double> Numbers(const std::string& text, char separator, Range range) {
    std::vector<double> numbers;
    // The added separator exposes an empty last item: "0,4," is read as "0", "4" and "", and
    // Number rejects the last. Empty text fails likewise, so the result has at least one number.
    std::istringstream in(text + separator);
    for (std::string item; std::getline(in, item, separator);) numbers.push_back(Number(item, range));
    return numbers;
}

// Returns false for an unknown key, so that callers can try the next table; a known key with a bad
// value throws.
template <class Owner>
bool Set(Owner& owner, const Settings<Owner>& settings, const std::string& key, const std::string& value) {
    const auto setting = settings.find(key);
    if (setting == settings.end()) return false;
    const auto [field, range] = setting->second;
    owner.*field = Number(value, range);
    return true;
}

// Recipe settings are tried first, as they are valid before any layer exists. The rest go to the
// last layer, and those of a tone are refused if that layer plays another recipe.
void ReadSetting(const std::string& word, Recipe& recipe) {
    const size_t equals = word.find('=');
    const std::string key = word.substr(0, equals), value = word.substr(equals + 1);
    if (Set(recipe, kRecipeSettings, key, value)) return;
    if (recipe.layers.empty()) Reject("'{}' comes before any layer", word);
    Layer& layer = recipe.layers.back();
    if (word == "reverse") {
        layer.reverse = true;
    } else if (key == "notes") {
        layer.notes = Numbers(value, ',', kSemitones);
    } else if (layer.tone && kSweeps.contains(key)) {
        (*layer.tone).*kSweeps.at(key) = Numbers(value, '>', kHertz);
    } else if (!Set(layer, kLayerSettings, key, value) &&
               !(layer.tone && Set(*layer.tone, kToneSettings, key, value))) {
        Reject("'{}' is not a setting of this layer", key);
    }
}

// A waveform takes the next word of the same line as its seconds. If there is none, the string
// stays empty and Number rejects it.
Layer ReadLayer(const std::string& word, std::istream& words, const Recipes& known) {
    if (known.contains(word)) return {.recipe = word};
    if (!kWaveforms.contains(word)) Reject("'{}' is no waveform, family or earlier sound", word);
    std::string seconds;
    words >> seconds;
    return {.tone = Tone{.waveform = kWaveforms.at(word), .seconds = Number(seconds, kDuration)}};
}

bool IsName(const std::string& word) {
    // std::isalnum is undefined for negative values, hence the unsigned char.
    return !word.empty() && std::ranges::all_of(word, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

}  // namespace

std::vector<std::string> ReadRecipes(const std::string& text, const Path& file, Recipes& known) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    long number = 0;
    const auto read = [&](std::string word, std::istream& words) {
        if (word.ends_with(':')) {
            word.pop_back();
            if (!IsName(word)) Reject("'{}' cannot be a sound's name", word);
            // A recipe named like a waveform could be mistaken for one in ReadLayer. `known` also
            // holds names from earlier calls, so those cannot be redefined either.
            if (kWaveforms.contains(word) || !known.emplace(word, Recipe{number}).second) Reject("'{}' is taken", word);
            names.push_back(word);
            return;
        }
        if (names.empty()) Reject("'{}' comes before any 'name:'", word);
        // The name is already in `known` here, so ReadLayer would accept it and Render would
        // recurse without end. As layers can name just what is already known, this check rules out
        // cycles.
        if (word == names.back()) Reject("'{}' contains itself", word);
        Recipe& recipe = known[names.back()];
        if (word == "reverse" || word.find('=') != std::string::npos) {
            ReadSetting(word, recipe);
        } else if (word != "+") {
            recipe.layers.push_back(ReadLayer(word, words, known));
        }
    };
    try {
        for (std::string line; std::getline(lines, line);) {
            ++number;
            // Drops a comment; without a '#', find gives npos and substr keeps the whole line.
            std::istringstream words(line.substr(0, line.find('#')));
            for (std::string word; words >> word;) read(word, words);
        }
    } catch (const std::invalid_argument& problem) {
        Fail(file, number, problem.what());
    }
    return names;
}

}  // namespace ember::bake

/*
 * Keeps preferences in a map that is filled at construction and written back whole. The
 * constructor has the folder's Load judge text through Parse, which also fills the map. After
 * that, Set changes the map and StoreIfChanged writes it, unless nothing changed or a Batch is
 * alive.
 */
#include "engine/platform/preferences.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/fatal.h"
#include "engine/base/json.h"

namespace ember {

// With two batches nested, the end of the inner one leaves a depth of 1 and writes nothing; the
// outer one brings it to 0 and stores.
Preferences::Batch::~Batch() {
    --prefs_.batchDepth_;
    prefs_.StoreIfChanged();
}

Preferences::Preferences(DataFolder& folder, const Check& check, std::vector<std::string> required) : folder_(folder) {
    origin_ = folder.Load(kFileName, [&](const std::string& text) { return Parse(text, check, required); });
    // After a loss, the next Set or end of a Batch writes the file even if no value differs.
    isChanged_ = origin_ == LoadResult::Lost;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    const auto* text = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : fallback;
}

double Preferences::Number(const std::string& key, double fallback) const {
    const auto found = values_.find(key);
    // A key that holds a text gives the fallback too.
    const auto* number = found == values_.end() ? nullptr : std::get_if<double>(&found->second);
    return number ? *number : fallback;
}

/// Keeps what is sound even in a damaged file: with no good copy to fall back on, one bad value costs only itself.
bool Preferences::Parse(const std::string& text, const Check& check, const std::vector<std::string>& required) {
    std::map<std::string, Value> sound;
    bool isWhole = true;
    try {
        for (const auto& [key, json] : Json::Parse(text, kFileName).Members()) {
            // Value() holds the number 0, so the type test below must come before `check`, or a
            // null could pass as 0.
            const Value value = json.IsNumber()   ? Value(json.As<double>())
                                : json.IsString() ? Value(json.As<std::string>())
                                                  : Value();
            if ((json.IsNumber() || json.IsString()) && (!check || check(key, value))) {
                sound.emplace(key, value);
            } else {
                isWhole = false;
            }
        }
    } catch (const FatalError&) {
        return false;
    }
    // Text that does not parse has returned by now and left values_ as it was; text with bad
    // members still replaces it.
    values_ = std::move(sound);
    return isWhole && std::ranges::all_of(required, [&](const std::string& key) { return values_.contains(key); });
}

void Preferences::Set(const std::string& key, Value value) {
    // try_emplace leaves an existing entry alone, so the old value is still there to compare with.
    const auto [entry, isNew] = values_.try_emplace(key, value);
    isChanged_ |= isNew || entry->second != value;
    entry->second = std::move(value);
    StoreIfChanged();
}

void Preferences::StoreIfChanged() {
    if (!isChanged_ || batchDepth_ > 0) return;
    std::string text = "{";
    for (const auto& [key, value] : values_) {
        const auto* number = std::get_if<double>(&value);
        text += fmt::format("{}\n  {}: {}", text.size() > 1 ? "," : "", QuoteJson(key),
                            number ? fmt::format("{}", *number) : QuoteJson(std::get<std::string>(value)));
    }
    folder_.Write(kFileName, text + "\n}\n");
    isChanged_ = false;
}

}  // namespace ember

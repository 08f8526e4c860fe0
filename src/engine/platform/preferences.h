#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/data_folder.h"

namespace ember {

/// Numbers and short texts by key, kept as one flat JSON object. Setting a value stores it at once.
class Preferences {
public:
    using Value = std::variant<double, std::string>;
    /// Answers whether a stored value makes sense for its key. One that does not marks the file as damaged.
    using Check = std::function<bool(const std::string& key, const Value& value)>;

    static constexpr const char* kFileName = "preferences.json";

    /// Gathers the changes made while it lives into one write, so that they are stored together or not at all.
    class Batch {
    public:
        explicit Batch(Preferences& prefs) : prefs_(prefs) { ++prefs_.batchDepth_; }
        Batch(const Batch&) = delete;
        ~Batch();

    private:
        Preferences& prefs_;
    };

    /// A file that lacks any of the `required` keys is damaged too, however sound the rest.
    explicit Preferences(DataFolder& folder, const Check& check = {}, std::vector<std::string> required = {});

    LoadResult Origin() const { return origin_; }

    bool Has(const std::string& key) const { return values_.contains(key); }
    int GetInt(const std::string& key, int fallback = 0) const { return static_cast<int>(Number(key, fallback)); }
    float GetFloat(const std::string& key, float fallback = 0) const {
        return static_cast<float>(Number(key, fallback));
    }
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value) { Set(key, static_cast<double>(value)); }
    void SetFloat(const std::string& key, float value) { Set(key, static_cast<double>(value)); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

private:
    bool Parse(const std::string& text, const Check& check, const std::vector<std::string>& required);
    double Number(const std::string& key, double fallback) const;
    void Set(const std::string& key, Value value);
    void StoreIfChanged();

    DataFolder& folder_;
    std::map<std::string, Value> values_;
    LoadResult origin_;
    int batchDepth_ = 0;
    bool isChanged_ = false;
};

}  // namespace ember

#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace ember {

/// A read-only view of one value in a JSON document, which it keeps alive. Asking for what is not there,
/// or for the wrong type, is a `FatalError` that names the file and the field. Members keep their order.
///
///     const Json row = Json::Load("tables/spells.json")["spells"][0];
///     const float price = row.Get<float>("price"), delay = row.Get("delay", 0.5f);
class Json {
public:
    /// Reads a file of the baked data.
    static Json Load(std::string_view assetPath);
    /// `source` names the text in error messages.
    static Json Parse(std::string_view text, std::string_view source);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Has(std::string_view key) const { return Find(key).has_value(); }
    std::optional<Json> Find(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json operator[](size_t index) const;
    size_t Size() const;
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    /// `T` is bool, int, int64_t, float, double, std::string, Vec2 (`[x, y]`), Color (`"#rrggbb"`), a named
    /// enum (by name), a std::vector of those, or any type with a `void Read(const Json&, T&)` beside it.
    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<Json> member = Find(key);
        return member ? member->As<T>() : fallback;
    }

    /// Fails on a member with any other name, which catches misspelt optional fields.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// "file: path.to[2].field"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

    /// The value as compact JSON text.
    std::string Dump() const;

private:
    struct Document;
    friend struct JsonAccess;

    Json(std::shared_ptr<const Document> document, const void* node) : document_(std::move(document)), node_(node) {}

    std::shared_ptr<const Document> document_;
    const void* node_;  // Untyped, to keep the parser's heavy header out of this one.
};

/// `text` as a JSON string, quotes included.
std::string QuoteJson(std::string_view text);

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, int64_t& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, Vec2& value);
void Read(const Json& json, Color& value);

template <NamedEnum E>
void Read(const Json& json, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(json.As<std::string>());
    if (!parsed) json.Fail("unknown name " + json.Dump());
    value = *parsed;
}

template <class T>
void Read(const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& item : json.Items()) values.push_back(item.As<T>());
}

}  // namespace ember

/// Reads the member of `json` that is named like the field: `READ_FIELD(json, spell, unlockCost)`.
#define READ_FIELD(json, record, field) Read((json)[#field], (record).field)

/*
 * Wraps nlohmann's ordered JSON in small views. Parse puts the whole tree into one shared
 * Document, and each Json holds a share of it and a pointer to a node inside. Reading goes through
 * Expect or a similar check, whose failure ends in Fail, which works out the node's path and
 * throws a FatalError. The Read overloads build on these checks, and As calls them.
 */
#include "engine/base/json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"

namespace ember {

using Node = nlohmann::ordered_json;

// Views hold raw pointers into root, so it must neither move nor change once Parse has handed out
// the first one.
struct Json::Document {
    std::string source;
    Node root;
};

// Gives the untyped node_ its type back. As a friend of Json it lets the free functions here reach
// the node without naming nlohmann in the header.
struct JsonAccess {
    static const Node& Of(const Json& json) { return *static_cast<const Node*>(json.node_); }
};

namespace {

const Node& NodeOf(const Json& json) { return JsonAccess::Of(json); }

const Node& Expect(const Json& json, bool isRightType, std::string_view wanted) {
    if (!isRightType) json.Fail(fmt::format("expected {}, found {}", wanted, NodeOf(json).type_name()));
    return NodeOf(json);
}

/// Paths are worked out only when reading fails, so that reading itself builds no strings.
std::optional<std::string> PathTo(const Node& target, const Node& from) {
    // Compares addresses, not values, since equal values may stand in several places.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items()) {
        if (const auto rest = PathTo(target, child.value())) {
            // The path is put together on the way back from the target: ".price", then
            // "[0].price", then ".spells[0].price".
            return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
        }
    }
    return std::nullopt;
}

template <class T>
T NumberWithin(const Json& json) {
    // The double serves the checks alone. The result is read from the node itself, so a large
    // int64_t keeps digits that a double would round off.
    const double number = json.As<double>();
    if (std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) json.Fail("the number is too large");
    // 2.0 passes as a whole number and 2.5 does not.
    if (std::is_integral_v<T> && number != std::trunc(number)) json.Fail("expected a whole number");
    return NodeOf(json).get<T>();
}

}  // namespace

Json Json::Load(std::string_view assetPath) { return Parse(ReadAsset(assetPath), assetPath); }

Json Json::Parse(std::string_view text, std::string_view source) {
    auto document = std::make_shared<Document>();
    document->source = source;
    try {
        document->root = Node::parse(text);
    } catch (const Node::exception& error) {
        const std::string_view message = error.what();
        // If the message had no space, npos + 1 would wrap to 0 and keep all of it.
        Fatal("{}: {}", source, message.substr(message.find(' ') + 1));  // Drops the library's error code.
    }
    // The root's address is fixed by now, because the document is on the heap and only the pointer
    // to it is copied.
    return {document, &document->root};
}

bool Json::IsNull() const { return NodeOf(*this).is_null(); }
bool Json::IsBool() const { return NodeOf(*this).is_boolean(); }
bool Json::IsNumber() const { return NodeOf(*this).is_number(); }
bool Json::IsString() const { return NodeOf(*this).is_string(); }
bool Json::IsArray() const { return NodeOf(*this).is_array(); }
bool Json::IsObject() const { return NodeOf(*this).is_object(); }

// Searches the members in order. One whose value is null counts as found, so Get with a fallback
// does not fall back for it but tries to read the null.
std::optional<Json> Json::Find(std::string_view key) const {
    for (const auto& [name, value] : Expect(*this, IsObject(), "an object").get_ref<const Node::object_t&>()) {
        if (name == key) return Json(document_, &value);
    }
    return std::nullopt;
}

Json Json::operator[](std::string_view key) const {
    std::optional<Json> member = Find(key);
    if (!member) Fail(fmt::format("the field \"{}\" is missing", key));
    return *std::move(member);
}

Json Json::operator[](size_t index) const {
    const Node& list = Expect(*this, IsArray(), "a list");
    // Index 2 in a list of two fails with "expected at least 3 entries".
    if (index >= list.size()) Fail(fmt::format("expected at least {} entries", index + 1));
    return {document_, &list[index]};
}

// Also counts the members of an object, though the error speaks only of a list.
size_t Json::Size() const { return Expect(*this, IsArray() || IsObject(), "a list").size(); }

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    for (const Node& item : Expect(*this, IsArray(), "a list")) items.push_back({document_, &item});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [name, value] : Expect(*this, IsObject(), "an object").get_ref<const Node::object_t&>()) {
        members.emplace_back(name, Json(document_, &value));
    }
    return members;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : Expect(*this, IsObject(), "an object").get_ref<const Node::object_t&>()) {
        // Fails on the member and not on the object, so that the message's path names the unknown
        // field.
        if (std::ranges::find(keys, name) == keys.end()) Json(document_, &value).Fail("unknown field");
    }
}

std::string Json::Where() const {
    const std::string path = PathTo(NodeOf(*this), document_->root).value_or("");
    if (path.empty()) return document_->source;
    // Adds the bool as an offset of 0 or 1: ".spells[0]" loses its dot, while "[2].name" stays
    // whole.
    return document_->source + ": " + path.substr(path.starts_with('.'));
}

void Json::Fail(std::string_view problem) const { Fatal("{}: {}", Where(), problem); }

std::string Json::Dump() const { return NodeOf(*this).dump(); }

std::string QuoteJson(std::string_view text) { return Node(text).dump(); }

void Read(const Json& json, bool& value) { value = Expect(json, json.IsBool(), "true or false").get<bool>(); }
void Read(const Json& json, int& value) { value = NumberWithin<int>(json); }
void Read(const Json& json, int64_t& value) { value = NumberWithin<int64_t>(json); }
void Read(const Json& json, float& value) { value = NumberWithin<float>(json); }
// NumberWithin reads its double through this overload, so this one must not use NumberWithin, or
// the two would call each other without end.
void Read(const Json& json, double& value) { value = Expect(json, json.IsNumber(), "a number").get<double>(); }
void Read(const Json& json, std::string& value) { value = Expect(json, json.IsString(), "a text").get<std::string>(); }

void Read(const Json& json, Vec2& value) {
    // IsArray is asked first because Size accepts objects too and fails with a vaguer message on
    // other values.
    if (!json.IsArray() || json.Size() != 2) json.Fail("expected [x, y]");
    value = {json[0].As<float>(), json[1].As<float>()};
}

void Read(const Json& json, Color& value) {
    // A value that is not text already fails in As; the message below is for text that is no
    // colour.
    const std::optional<Color> color = Color::Parse(json.As<std::string>());
    if (!color) json.Fail("expected a colour such as \"#ff5a36\"");
    value = *color;
}

}  // namespace ember

/*
 * Turns the written forms of a curve into one list of timed keys, with the values left as JSON for
 * the caller to read. An object goes to TimedKeys; an array, or a single value wrapped as one,
 * goes to SpreadKeys.
 */
#include "engine/base/curve.h"

#include <charconv>

namespace ember {
namespace {

using Keys = std::vector<ValueCurve<Json>::Key>;

// The short names come before those of the enum. Empty for anything but a known name, which is how
// SpreadKeys tells a closing ease from a last value.
std::optional<Ease> FindEase(const Json& json) {
    if (!json.IsString()) return std::nullopt;
    const auto name = json.As<std::string>();
    if (name == "in") return Ease::InQuad;
    if (name == "out") return Ease::OutCubic;
    if (name == "inout") return Ease::InOutSine;
    if (name == "back") return Ease::OutBack;
    return ParseEnum<Ease>(name);
}

Keys SpreadKeys(std::vector<Json> values, float length) {
    const std::optional<Ease> ease = values.empty() ? std::nullopt : FindEase(values.back());
    if (ease) values.pop_back();
    Keys keys;
    // Over a length of 1, three values lie 0.5 apart, at 0, 0.5 and 1. A single value would divide
    // by zero without the lower bound; it lands at 0.
    const float gap = length / std::max<float>(1, values.size() - 1.f);
    for (const Json& value : values) keys.push_back({gap * keys.size(), value, ease.value_or(Ease::Linear)});
    return keys;
}

Keys TimedKeys(const Json& json) {
    Keys keys;
    for (const auto& [label, key] : json.Members()) {
        float time = 0;
        const char* end = label.data() + label.size();
        const auto parsed = std::from_chars(label.data(), end, time);
        if (parsed.ec != std::errc{} || parsed.ptr != end) key.Fail("a key is named by its time");
        // Equal times are refused too, as ValueCurve::At divides by the gap between neighbouring
        // keys.
        if (!keys.empty() && time <= keys.back().time) key.Fail("keys must be in order of time");

        const std::optional<Ease> ease = key.IsArray() ? FindEase(key[1]) : Ease::Linear;
        if (!ease) key[1].Fail("unknown ease");
        keys.push_back({time, key.IsArray() ? key[size_t{0}] : key, *ease});
    }
    return keys;
}

}  // namespace

Keys ReadCurveKeys(const Json& json, float length) {
    Keys keys =
        json.IsObject() ? TimedKeys(json) : SpreadKeys(json.IsArray() ? json.Items() : std::vector{json}, length);
    // Reached by an empty array or object, and by an array that holds nothing but an ease.
    if (keys.empty()) json.Fail("a curve needs a value");
    return keys;
}

}  // namespace ember

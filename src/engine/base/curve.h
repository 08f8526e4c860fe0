#pragma once

#include <functional>
#include <vector>

#include "engine/base/ease.h"
#include "engine/base/json.h"

namespace ember {

/// A value keyed over time, which holds its first and last key outside them.
template <class T>
struct ValueCurve {
    struct Key {
        float time;
        T value;
        Ease ease = Ease::Linear;  ///< Of the way from the key before.
    };
    std::vector<Key> keys;

    /// The value at `time`, or `fallback` from a curve without keys.
    T At(float time, T fallback = {}) const {
        if (keys.empty()) return fallback;
        const Key* from = keys.data();
        if (time <= from->time) return from->value;
        for (const Key* to = from + 1; to != keys.data() + keys.size(); from = to++) {
            if (time < to->time) {
                return Lerp(from->value, to->value, Eased(to->ease, (time - from->time) / (to->time - from->time)));
            }
        }
        return from->value;
    }
};

/// The keys of a curve that lasts `length`, their values still unread. A curve is written in one of three ways:
///
///     0.5                                       a constant
///     [0, 1, 0, "out"]                          values spread evenly; an ease for every stretch may come last
///     {"0": 0, "0.2": [1, "back"], "1": 0}      values by time, each with its own ease if wanted
///
/// An ease is "in", "out", "inout", "back" or the name of an `Ease`.
std::vector<ValueCurve<Json>::Key> ReadCurveKeys(const Json& json, float length);

template <class T>
ValueCurve<T> ReadCurve(const Json& json, float length = 1,
                        const std::function<T(const Json&)>& readValue = &Json::As<T>) {
    ValueCurve<T> curve;
    for (const auto& key : ReadCurveKeys(json, length))
        curve.keys.push_back({key.time, readValue(key.value), key.ease});
    return curve;
}

}  // namespace ember

#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace ember {

/// A small generator (SplitMix64) that gives the same numbers for a seed on every platform.
/// The game's own stream is `Rng()`, in world.h.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}

    uint64_t Bits() {
        uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Bits() >> 40) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From `min` up to but excluding `end`; `min` when that range is empty.
    int Int(int min, int end) { return end <= min ? min : min + static_cast<int>(Bits() % (int64_t{end} - min)); }
    /// From `min` to `max`, both included.
    int Between(int min, int max) { return Int(min, max + 1); }
    bool Chance(float probability) { return Value() < probability; }

    /// One element of a list that is not empty.
    decltype(auto) Pick(auto&& list) { return std::data(list)[Int(0, static_cast<int>(std::size(list)))]; }

    void Shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Int(0, i)]);
    }

private:
    uint64_t state_;
};

}  // namespace ember

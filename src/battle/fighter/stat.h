#pragma once

#include <string_view>
#include <vector>

namespace ember {

/// A base value times the factors of whatever buffs and cuts are running. It reads as a float. Each factor is
/// removed by itself, so effects may overlap and end in any order.
///
/// Factors of the same `kind` (a literal) do not stack: the latest counts. Those without a kind all do.
class Stat {
public:
    enum class FactorId {};

    operator float() const { return value_; }
    float Base() const { return base_; }

    /// Starts afresh, without factors.
    void Reset(float base);

    FactorId Add(float factor, std::string_view kind = {});
    void Remove(FactorId id);

    /// For a mode that is either on or off: replaces or removes every factor of that kind.
    void Set(std::string_view kind, float factor);
    void Clear(std::string_view kind);

private:
    struct Factor {
        FactorId id;
        std::string_view kind;
        float value;
    };

    void Recompute();

    std::vector<Factor> factors_;
    float base_ = 0;
    float value_ = 0;
    int nextId_ = 1;
};

}  // namespace ember

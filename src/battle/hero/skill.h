#pragma once

#include <array>

namespace ember {

/// A hero's skills 1 to 4.
enum class Skill { Q, W, E, R };
inline constexpr std::array kSkills{Skill::Q, Skill::W, Skill::E, Skill::R};

constexpr int IndexOf(Skill skill) { return static_cast<int>(skill); }

/// What a hit's damage is worked out from: the normal attack, a skill, or with `None` a number set by the kit.
enum class AttackType { None, A, Q, W, E, R };

}  // namespace ember

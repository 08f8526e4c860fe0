#pragma once

#include <string>

#include "core/save/save_enums.h"

namespace ember {

/// The name players read for a hero: its type's own name, but for the hero every player starts with.
inline std::string DisplayName(HeroType type) {
    return type == HeroType::MasterYin ? "Master Yin" : std::string(NameOf(type));
}

}  // namespace ember

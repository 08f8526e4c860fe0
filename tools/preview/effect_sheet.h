#pragma once

#include <string>

namespace ember {

/// Draws moments of an effect ("file#name") at full size, or of every effect of a file at half size, a row each.
void DrawEffectSheet(const std::string& name, const std::string& pngPath);

}  // namespace ember

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The full path of a baked file. The data lies in `../share/emberwake`, seen from the executable.
std::string AssetPath(std::string_view relative);

bool AssetExists(std::string_view relative);

/// The file's bytes; fatal when it cannot be read.
std::string ReadAsset(std::string_view relative);

/// The relative paths, sorted, of the files at any depth under `folder` whose names end in `suffix`.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view suffix);

}  // namespace ember

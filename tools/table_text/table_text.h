#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ember {

using TableNode = nlohmann::ordered_json;

/// The texts of data files, by their paths under `assets/`.
using TableFiles = std::map<std::string, std::string>;

/// JSON as the game's tables are written by hand: each row on a line of its own.
std::string TableText(const TableNode& table);

/// Fatal when a file cannot be replaced.
void WriteTableFiles(const std::string& assetsFolder, const TableFiles& files);

}  // namespace ember

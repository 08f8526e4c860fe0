#pragma once

#include <optional>
#include <string>

namespace ember {

class Json;

/// Replaces one table of `settings` (docs/tables.md) under `assetsFolder`, from the CSV text or else from the online
/// sheet. A bad cell is fatal before any file has changed.
void ImportTable(const std::string& table, const Json& settings, const std::string& assetsFolder,
                 std::optional<std::string> csv);

}  // namespace ember

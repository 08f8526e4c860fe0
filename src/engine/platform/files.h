#pragma once

#include <optional>
#include <string>

namespace ember {

bool FileExists(const std::string& path);

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes a temporary file and renames it over `path`, so that a reader finds the old text or the new, never a mix.
/// With `flush`, the text is on the disk before the rename, which can take many milliseconds.
bool ReplaceFile(const std::string& path, const std::string& text, bool flush);

/// Renames a file to `<path>.damaged`, or `<path>.damaged.2` and on when earlier ones are still kept.
bool KeepAsDamaged(const std::string& path);

/// Waits until a file, or a folder's list of names, is on the disk.
void FlushToDisk(const std::string& path);

}  // namespace ember

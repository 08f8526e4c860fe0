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

/// A file's bytes, mapped rather than read: the system reads in a page of it only when it is first looked at, and only
/// the pages looked at count against the game's memory.
class MappedAsset {
public:
    /// Fatal when it cannot be opened. Asks the system to read the file into its cache ahead of use.
    explicit MappedAsset(std::string_view relative);
    ~MappedAsset();
    MappedAsset(MappedAsset&& other) noexcept;
    MappedAsset& operator=(MappedAsset&& other) noexcept;

    std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
};

/// The relative paths, sorted, of the files at any depth under `folder` whose names end in `suffix`.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view suffix);

}  // namespace ember

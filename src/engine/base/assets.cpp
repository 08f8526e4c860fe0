/*
 * Finds the game's data relative to the executable and reads, maps or lists files in it. Every
 * path goes through Root, so the working directory plays no part. Reading and mapping end in Fatal
 * on failure, while a missing folder just lists as empty.
 */
#include "engine/base/assets.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/base/fatal.h"

namespace ember {
namespace {

namespace fs = std::filesystem;

// Worked out on the first call and kept. An executable in /opt/game/bin gives
// /opt/game/share/emberwake, with the ".." already folded away.
const fs::path& Root() {
    static const fs::path root = [] {
        const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
        if (!base) Fatal("cannot find the folder of the executable");
        return (fs::path(base.get()) / "../share/emberwake").lexically_normal();
    }();
    return root;
}

}  // namespace

std::string AssetPath(std::string_view relative) { return Root() / relative; }

bool AssetExists(std::string_view relative) { return fs::exists(Root() / relative); }

std::string ReadAsset(std::string_view relative) {
    std::ifstream file(AssetPath(relative), std::ios::binary);
    std::error_code error;
    // The overload with an error code does not throw, so a missing file ends in the message below.
    const uintmax_t size = fs::file_size(Root() / relative, error);
    if (!file || error) Fatal("{}: the game's data has no such file", AssetPath(relative));
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) Fatal("{}: cannot be read", AssetPath(relative));
    return bytes;
}

MappedAsset::MappedAsset(std::string_view relative) {
    const std::string path = AssetPath(relative);
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) Fatal("{}: the game's data has no such file", path);
    std::error_code error;
    size_ = fs::file_size(path, error);
    // Mapping zero bytes is an error, so an empty file keeps a null pointer and Bytes gives an
    // empty view.
    if (!error && size_ > 0) {
        data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0);
    }
    // The mapping outlives the descriptor. Failure is reported only after this, for both the size
    // and the mapping.
    close(file);
    if (error || data_ == MAP_FAILED) Fatal("{}: cannot be read", path);
    if (data_) madvise(data_, size_, MADV_WILLNEED);
}

MappedAsset::~MappedAsset() {
    if (data_) munmap(data_, size_);
}

// The other is left null and empty, so its destructor does not unmap what has moved here.
MappedAsset::MappedAsset(MappedAsset&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedAsset& MappedAsset::operator=(MappedAsset&& other) noexcept {
    // Moving onto itself would otherwise unmap the bytes it is meant to keep.
    if (this != &other) {
        if (data_) munmap(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view suffix) {
    std::vector<std::string> paths;
    if (!AssetExists(folder)) return paths;
    // One more than the root's length, to drop the slash between it and the relative path.
    const size_t rootLength = Root().native().size() + 1;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder)) {
        const std::string& path = entry.path().native();
        if (path.ends_with(suffix) && entry.is_regular_file()) paths.push_back(path.substr(rootLength));
    }
    // The file system gives entries in no set order; sorting makes it the same everywhere.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace ember

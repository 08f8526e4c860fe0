#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace ember {

class DiskWriter;

/// How much a stored file has to survive.
enum class Durability {
    PowerLoss,   ///< Flushed to the disk, on a thread of its own.
    ProcessEnd,  ///< Written before the call returns and never flushed, which keeps tests fast and exact.
};

/// Where a file's contents came from.
enum class LoadResult {
    Intact,    ///< The file itself.
    Restored,  ///< Its last good copy, because the file was damaged or gone.
    Lost,      ///< Nowhere: the file was damaged and has no good copy.
    Missing,   ///< Nowhere: there is no trace of it.
};

/// The folder that holds the player's files. A write is handed to a thread of its own and reaches the disk a moment
/// later, whole or not at all, so that no frame waits for the disk. Reads come from what was last handed over, never
/// from a file that is still being written. Everything handed over is on the disk when the folder is destroyed.
class DataFolder {
public:
    /// Takes a file's text and answers whether it was sound.
    using Reader = std::function<bool(const std::string& text)>;

    explicit DataFolder(std::string path, Durability durability = Durability::PowerLoss);
    ~DataFolder();

    /// Whether the file or its spare copy is there.
    bool Holds(const std::string& name) const;

    /// Offers the file to `reader`, then its last good copy. A refused file is kept as `<name>.damaged`.
    LoadResult Load(const std::string& name, const Reader& reader);

    /// Replaces a file. On failure the old one stays, and the text is tried again after the next write that works.
    void Write(const std::string& name, std::string text);

    /// Called by `Write`, on the game's thread, once for each write that has failed since. A write that fails on the
    /// disk's own thread is told of at the next one.
    std::function<void()> onWriteFailed;

    /// Keeps the disk from being written, as another program busy with it would, until `ReleaseDisk` or the end.
    void HoldDisk();
    void ReleaseDisk();

private:
    std::string PathOf(const std::string& name) const;

    /// The newest text of every file read or written, which is what the game reads back.
    std::map<std::string, std::string> known_;
    /// Damaged files that could not be moved away yet, and so must not be replaced.
    std::set<std::string> damagedInPlace_;
    std::unique_ptr<DiskWriter> disk_;
};

/// The folder in which this user's desktop keeps the data of `application`.
std::string UserDataPath(const std::string& application);

}  // namespace ember

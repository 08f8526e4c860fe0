#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace ember {

class BackupWriter;

/// How much a stored file has to survive.
enum class Durability {
    PowerLoss,   ///< Flushed to the disk, on a thread of its own.
    ProcessEnd,  ///< Never flushed, which makes tests fast.
};

/// Where a file's contents came from.
enum class LoadResult {
    Intact,    ///< The file itself.
    Restored,  ///< Its last good copy, because the file was damaged or gone.
    Lost,      ///< Nowhere: the file was damaged and has no good copy.
    Missing,   ///< Nowhere: there is no trace of it.
};

/// The folder that holds the player's files. A write is atomic and has happened when the call returns; the slow
/// part, getting it and a spare copy onto the disk, is done in the background so that no frame waits for it.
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
    bool Write(const std::string& name, const std::string& text);

    /// Called each time a write fails.
    std::function<void()> onWriteFailed;

private:
    std::string PathOf(const std::string& name) const;
    bool TryWrite(const std::string& name, const std::string& text);
    bool SetAside(const std::string& name);
    void RetryFailedWrites();

    std::string path_;
    std::map<std::string, std::string> unwritten_;
    /// Damaged files that could not be moved away yet, and so must not be replaced.
    std::set<std::string> damagedInPlace_;
    std::unique_ptr<BackupWriter> backups_;
};

/// The folder in which this user's desktop keeps the data of `application`.
std::string UserDataPath(const std::string& application);

}  // namespace ember

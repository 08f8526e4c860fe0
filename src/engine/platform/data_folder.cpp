/*
 * Loads and stores named texts and remembers the newest version of each. Load answers from known_
 * if it can; otherwise it tries the file, then the backup, and stores the sound text again when
 * the two differ. Write updates known_ before it hands the text to the DiskWriter, so a later Load
 * need not wait for the disk.
 */
#include "engine/platform/data_folder.h"

#include <SDL_filesystem.h>

#include "engine/base/fatal.h"
#include "engine/platform/disk_writer.h"
#include "engine/platform/files.h"

namespace ember {

DataFolder::DataFolder(std::string path, Durability durability)
    : disk_(std::make_unique<DiskWriter>(std::move(path), durability)) {}

// Defined here because unique_ptr needs the complete DiskWriter to delete it, and the header only
// declares that type.
DataFolder::~DataFolder() = default;

std::string DataFolder::PathOf(const std::string& name) const { return disk_->PathOf(name); }

bool DataFolder::Holds(const std::string& name) const {
    return known_.contains(name) || FileExists(PathOf(name)) || FileExists(disk_->BackupPathOf(name));
}

LoadResult DataFolder::Load(const std::string& name, const Reader& reader) {
    // Once handed to the writer a file is its alone: the disk may not have the newest text yet.
    if (const auto known = known_.find(name); known != known_.end()) {
        return reader(known->second) ? LoadResult::Intact : LoadResult::Lost;
    }

    const std::optional<std::string> text = ReadFile(PathOf(name));
    const std::optional<std::string> copy = ReadFile(disk_->BackupPathOf(name));
    if (text && reader(*text)) {
        if (copy != text) {
            Write(name, *text);
        } else {
            known_.emplace(name, *text);
        }
        return LoadResult::Intact;
    }

    const bool isDamaged = FileExists(PathOf(name));
    // If the damaged file cannot be moved now, its name is remembered, and the next Write asks for
    // the move again before replacing it.
    if (isDamaged && !KeepAsDamaged(PathOf(name))) damagedInPlace_.insert(name);
    if (copy && reader(*copy)) {
        Write(name, *copy);
        return LoadResult::Restored;
    }
    // A refused copy without a main file also counts as Lost, because there is a trace of the
    // file.
    return isDamaged || copy ? LoadResult::Lost : LoadResult::Missing;
}

void DataFolder::Write(const std::string& name, std::string text) {
    known_[name] = text;
    disk_->Write(name, std::move(text), damagedInPlace_.erase(name) > 0);
    for (int failures = disk_->TakeFailures(); failures > 0 && onWriteFailed; --failures) onWriteFailed();
}

void DataFolder::HoldDisk() { disk_->Hold(); }
void DataFolder::ReleaseDisk() { disk_->Release(); }

std::string UserDataPath(const std::string& application) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, application.c_str()), SDL_free);
    if (!path) Fatal("there is no folder in which to keep the save");
    return path.get();
}

}  // namespace ember

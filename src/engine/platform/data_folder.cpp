#include "engine/platform/data_folder.h"

#include <SDL_filesystem.h>

#include <cstdio>

#include "engine/base/fatal.h"
#include "engine/platform/backup_writer.h"
#include "engine/platform/files.h"

namespace ember {

DataFolder::DataFolder(std::string path, Durability durability)
    : path_(std::move(path)), backups_(std::make_unique<BackupWriter>(path_, durability)) {}

DataFolder::~DataFolder() { RetryFailedWrites(); }

std::string DataFolder::PathOf(const std::string& name) const { return path_ + "/" + name; }

bool DataFolder::Holds(const std::string& name) const {
    return FileExists(PathOf(name)) || FileExists(backups_->PathOf(name));
}

LoadResult DataFolder::Load(const std::string& name, const Reader& reader) {
    const std::optional<std::string> text = ReadFile(PathOf(name));
    const std::optional<std::string> copy = ReadFile(backups_->PathOf(name));
    if (text && reader(*text)) {
        if (copy != text) backups_->Keep(name, *text);
        return LoadResult::Intact;
    }

    const bool isDamaged = FileExists(PathOf(name));
    if (isDamaged && !SetAside(name)) damagedInPlace_.insert(name);
    if (copy && reader(*copy)) {
        Write(name, *copy);
        return LoadResult::Restored;
    }
    return isDamaged || copy ? LoadResult::Lost : LoadResult::Missing;
}

bool DataFolder::Write(const std::string& name, const std::string& text) {
    if (TryWrite(name, text)) {
        unwritten_.erase(name);
        RetryFailedWrites();
        return true;
    }
    unwritten_[name] = text;
    if (onWriteFailed) onWriteFailed();
    return false;
}

bool DataFolder::TryWrite(const std::string& name, const std::string& text) {
    if (damagedInPlace_.contains(name) && !SetAside(name)) return false;
    damagedInPlace_.erase(name);
    if (!ReplaceFile(PathOf(name), text, /*flush=*/false)) return false;
    backups_->Keep(name, text);
    return true;
}

/// Earlier damaged files are kept too: the second is `<name>.damaged.2`.
bool DataFolder::SetAside(const std::string& name) {
    std::string aside = PathOf(name) + ".damaged";
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged.{}", PathOf(name), number);
    return std::rename(PathOf(name).c_str(), aside.c_str()) == 0;
}

void DataFolder::RetryFailedWrites() {
    std::erase_if(unwritten_, [this](const auto& file) { return TryWrite(file.first, file.second); });
}

std::string UserDataPath(const std::string& application) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, application.c_str()), SDL_free);
    if (!path) Fatal("there is no folder in which to keep the save");
    return path.get();
}

}  // namespace ember

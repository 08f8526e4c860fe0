#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/data_folder.h"

namespace ember {

/// The slow half of storing a file: it keeps a good copy in `backup/` and gets both onto the disk. The copy is
/// flushed before it replaces the previous one, so even a power cut leaves one whole version. A file stored many
/// times while the disk is busy is flushed once.
class BackupWriter {
public:
    BackupWriter(std::string folder, Durability durability);
    /// Finishes what is waiting.
    ~BackupWriter();

    std::string PathOf(const std::string& name) const { return backupFolder_ + "/" + name; }
    void Keep(const std::string& name, const std::string& text);

private:
    void Run();

    const std::string folder_;
    const std::string backupFolder_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, std::string> waiting_;
    bool isStopping_ = false;
    std::thread thread_;
};

}  // namespace ember

#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/data_folder.h"

namespace ember {

/// The one thread that puts the player's files on the disk, so that no frame waits for it. Each file is written to a
/// temporary one, flushed and renamed over the old, then again as its good copy in `backup/`. Text for a file that
/// is still waiting is replaced by newer text, so a busy disk is asked only for the newest of each. Files reach the
/// disk in the order in which their newest text was handed over, which keeps a count behind the list it speaks for.
class DiskWriter {
public:
    /// With `Durability::ProcessEnd` there is no thread: each write is done, unflushed, before `Write` returns.
    DiskWriter(std::string folder, Durability durability);
    /// Waits until everything handed over is on the disk, even while held, and tries failed writes once more.
    ~DiskWriter();

    std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
    std::string BackupPathOf(const std::string& name) const { return backupFolder_ + "/" + name; }

    /// Hands over the newest text of a file. With `setAsideFirst`, the damaged file in its place is kept aside first.
    void Write(const std::string& name, std::string text, bool setAsideFirst);

    /// The files still to be written, in the order they will be.
    std::vector<std::string> Waiting();

    /// How many writes have failed since the last call. A failed write keeps the old file and is tried again after
    /// the next write that works.
    int TakeFailures();

    /// Keeps everything waiting, as a disk busy with another program would, until `Release` or the end.
    void Hold();
    void Release();

private:
    struct Job {
        std::string name;
        std::string text;
        bool setAsideFirst = false;
    };

    void Run();
    /// Disk work only: called without the lock.
    void WriteAll(std::vector<Job> jobs);
    bool WriteOne(Job& job) const;
    void RetryFailed();
    void FlushFolders() const;
    /// Asked under the lock.
    bool HasWork() const { return !waiting_.empty() && (!isHeld_ || isStopping_); }

    const std::string folder_;
    const std::string backupFolder_;
    const bool isFlushed_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Job> waiting_;
    int failures_ = 0;
    bool isHeld_ = false;
    bool isStopping_ = false;

    /// Touched only by the thread that writes: the disk's own, or the caller's when there is none.
    std::vector<Job> failed_;
    std::thread thread_;
};

}  // namespace ember

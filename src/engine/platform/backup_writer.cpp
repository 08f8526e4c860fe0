/*
 * Stores a second copy of each text and, when it has a thread, flushes the main file too. Keep
 * puts the text in a map under the mutex; Run takes the whole map and does the disk work unlocked.
 * The main file is only flushed here, so the caller has to write it before calling Keep.
 */
#include "engine/platform/backup_writer.h"

#include <filesystem>
#include <utility>

#include "engine/platform/files.h"

namespace ember {

/// A flush can hold up the main thread's own writes, so a dragged slider must not cause one every frame.
static constexpr std::chrono::milliseconds kGatherTime{500};

BackupWriter::BackupWriter(std::string folder, Durability durability)
    : folder_(std::move(folder)), backupFolder_(folder_ + "/backup") {
    std::error_code shownByTheFirstWrite;
    std::filesystem::create_directories(backupFolder_, shownByTheFirstWrite);
    if (durability == Durability::PowerLoss) thread_ = std::thread([this] { Run(); });
}

BackupWriter::~BackupWriter() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackupWriter::Keep(const std::string& name, const std::string& text) {
    if (!thread_.joinable()) {
        ReplaceFile(PathOf(name), text, /*flush=*/false);
        return;
    }
    const std::lock_guard lock(mutex_);
    waiting_[name] = text;
    wake_.notify_one();
}

void BackupWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return isStopping_ || !waiting_.empty(); });
        // Stopping ends the loop only once nothing waits, so the last texts are still handled.
        if (waiting_.empty()) return;
        // Only stopping cuts this wait short. The lock is free meanwhile, so a name kept three
        // times by then is written once, with its newest text.
        wake_.wait_for(lock, kGatherTime, [this] { return isStopping_; });
        const auto files = std::exchange(waiting_, {});
        lock.unlock();
        for (const auto& [name, text] : files) {
            // The main file is flushed while the previous copy is still in place.
            FlushToDisk(folder_ + "/" + name);
            ReplaceFile(PathOf(name), text, /*flush=*/true);
        }
        FlushToDisk(folder_);
        FlushToDisk(backupFolder_);
        lock.lock();
    }
}

}  // namespace ember

/*
 * Writes texts and their backup copies, on a thread of its own when they must be flushed and
 * otherwise inside the caller's Write. Write queues a job under the mutex; Run takes the whole
 * queue and passes it to WriteAll unlocked, so queueing goes on during slow disk work. Failed jobs
 * collect in failed_, to be retried after a batch with some success and once more in the
 * destructor.
 */
#include "engine/platform/disk_writer.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/platform/files.h"

namespace ember {

DiskWriter::DiskWriter(std::string folder, Durability durability)
    : folder_(std::move(folder)), backupFolder_(folder_ + "/backup"), isFlushed_(durability == Durability::PowerLoss) {
    std::error_code shownByTheFirstWrite;
    std::filesystem::create_directories(backupFolder_, shownByTheFirstWrite);
    if (isFlushed_) thread_ = std::thread([this] { Run(); });
}

DiskWriter::~DiskWriter() {
    if (thread_.joinable()) {
        {
            // Set under the lock, so that Run cannot miss it between its check and its sleep.
            const std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    // The thread has ended by now, so failed_ can be used from here.
    if (failed_.empty()) return;
    RetryFailed();
    FlushFolders();
}

void DiskWriter::Write(const std::string& name, std::string text, bool setAsideFirst) {
    Job job{.name = name, .text = std::move(text), .setAsideFirst = setAsideFirst};
    if (!thread_.joinable()) {
        std::vector<Job> now;
        now.push_back(std::move(job));
        WriteAll(std::move(now));
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // Newer text goes where it was handed over: a count that follows a list must not reach the disk before it.
        if (const auto waiting = std::ranges::find(waiting_, name, &Job::name); waiting != waiting_.end()) {
            // The replaced job may have carried the order to move a damaged file away; losing it
            // would let the new text overwrite that file.
            job.setAsideFirst |= waiting->setAsideFirst;
            waiting_.erase(waiting);
        }
        // With A and B waiting, newer text for A leaves the order B, A.
        waiting_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<std::string> DiskWriter::Waiting() {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const Job& job : waiting_) names.push_back(job.name);
    return names;
}

int DiskWriter::TakeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, 0);
}

void DiskWriter::Hold() {
    const std::lock_guard lock(mutex_);
    isHeld_ = true;
}

void DiskWriter::Release() {
    {
        const std::lock_guard lock(mutex_);
        isHeld_ = false;
    }
    wake_.notify_one();
}

void DiskWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return isStopping_ || HasWork(); });
        // Stopping overrides a hold in HasWork, so the thread leaves only with an empty queue.
        if (!HasWork()) return;
        std::vector<Job> jobs = std::exchange(waiting_, {});
        lock.unlock();
        WriteAll(std::move(jobs));
        lock.lock();
    }
}

void DiskWriter::WriteAll(std::vector<Job> jobs) {
    // Newer text replaces text that failed, but a damaged file still has to be moved out of its way.
    for (Job& job : jobs) {
        std::erase_if(failed_, [&](const Job& old) {
            job.setAsideFirst |= old.name == job.name && old.setAsideFirst;
            return old.name == job.name;
        });
    }
    std::vector<Job> failedNow;
    for (Job& job : jobs) {
        if (!WriteOne(job)) failedNow.push_back(std::move(job));
    }
    // Fewer failures than jobs means that a write went through, so older failures may now succeed
    // as well. This batch's own are not in failed_ yet and wait for a later turn.
    if (failedNow.size() < jobs.size()) RetryFailed();
    FlushFolders();
    if (failedNow.empty()) return;

    const int failures = static_cast<int>(failedNow.size());
    std::ranges::move(failedNow, std::back_inserter(failed_));
    // failures_ needs the lock because TakeFailures may read it from another thread.
    const std::lock_guard lock(mutex_);
    failures_ += failures;
}

bool DiskWriter::WriteOne(Job& job) const {
    if (job.setAsideFirst) {
        if (!KeepAsDamaged(PathOf(job.name))) return false;
        // Cleared once the move is done, so that a retry after a failed write below does not ask
        // for it again.
        job.setAsideFirst = false;
    }
    if (!ReplaceFile(PathOf(job.name), job.text, isFlushed_)) return false;
    // A copy that cannot be written leaves the previous one, which is still whole.
    ReplaceFile(BackupPathOf(job.name), job.text, isFlushed_);
    return true;
}

void DiskWriter::RetryFailed() {
    // A job that fails again stays in the list and is not counted in failures_ a second time.
    std::erase_if(failed_, [this](Job& job) { return WriteOne(job); });
}

/// The renames are on the disk only once the folders' lists of names are.
void DiskWriter::FlushFolders() const {
    if (!isFlushed_) return;
    FlushToDisk(folder_);
    FlushToDisk(backupFolder_);
}

}  // namespace ember

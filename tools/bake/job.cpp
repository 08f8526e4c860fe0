/*
 * Reads, writes and fingerprints files for the bake, and throws with the file's name when that
 * fails. A job notes each file it reads and writes, from which the ledger is made.
 */
#include "bake/job.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace ember::bake {

void Fail(const Path& file, long line, const std::string& message) {
    throw std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file.string(), line, message)
                                      : fmt::format("{}: {}", file.string(), message));
}

std::string ReadFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, 0, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Beside the target, so the rename stays on one file system; the thread's id keeps two workers
    // from sharing a draft.
    const Path draft = fmt::format("{}.{}.part", file.string(), gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    out.close();
    // Checked after closing, since the last bytes may fail only then.
    if (!out) Fail(file, 0, "cannot be written");
    std::filesystem::rename(draft, file);
}

size_t Fingerprint(const Path& file) { return exists(file) ? std::hash<std::string>{}(ReadFile(file)) : 0; }

std::string Job::Read(const Path& file) {
    std::string bytes = ReadFile(file);
    // Hashes the bytes actually used, so an edit during the bake shows up next time.
    inputs_[file.string()] = std::hash<std::string>{}(bytes);
    return bytes;
}

void Job::Write(const Path& name, std::string_view bytes) {
    WriteFile(outputRoot_ / name, bytes);
    outputs_.push_back(name.string());
}

}  // namespace ember::bake

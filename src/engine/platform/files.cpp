/*
 * Reads, replaces, sets aside and flushes whole files by path, with stdio and POSIX calls.
 * ReplaceFile builds on WriteWhole, and its temporary lies beside the target so that the rename
 * stays within one folder.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cstdio>
#include <memory>

namespace ember {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteWhole(const std::string& path, const std::string& text, bool flush) {
    File file(std::fopen(path.c_str(), "wbe"));
    // Order matters: fflush hands stdio's buffer to the kernel before fsync can bring it to the
    // disk. release() gives up ownership so that fclose runs once and its result counts, as a late
    // write error may show only there.
    return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
           std::fflush(file.get()) == 0 && (!flush || fsync(fileno(file.get())) == 0) &&
           std::fclose(file.release()) == 0;
}

}  // namespace

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string text;
    char block[BUFSIZ];
    while (const size_t size = std::fread(block, 1, sizeof block, file.get())) text.append(block, size);
    // fread also gives 0 on an error, not just at the end.
    if (std::ferror(file.get())) return std::nullopt;
    return text;
}

bool ReplaceFile(const std::string& path, const std::string& text, bool flush) {
    const std::string temporary = path + ".tmp";
    if (WriteWhole(temporary, text, flush) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

bool KeepAsDamaged(const std::string& path) {
    std::string aside = path + ".damaged";
    // rename would replace an earlier copy, so a free name is sought first.
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged.{}", path, number);
    return std::rename(path.c_str(), aside.c_str()) == 0;
}

void FlushToDisk(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace ember

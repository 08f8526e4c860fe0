#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ember::bake {

using Path = std::filesystem::path;

/// Reports a fault in a source file, as "file:line: message". Line 0 means the file as a whole.
[[noreturn]] void Fail(const Path& file, long line, const std::string& message);

std::string ReadFile(const Path& file);
/// Replaces the file in one step, so that a game that is running never reads half of it.
void WriteFile(const Path& file, std::string_view bytes);
/// A hash of the file's contents, or 0 if there is no such file.
size_t Fingerprint(const Path& file);

/// The baking of one source file. All reading and writing goes through it, which is how the next
/// bake knows when to do it again and what to remove once the source is gone.
class Job {
public:
    Job(Path sourceRoot, Path outputRoot, Path name)
        : sourceRoot_(std::move(sourceRoot)), outputRoot_(std::move(outputRoot)), name_(std::move(name)) {}

    /// The source's path inside the source folder.
    const Path& Name() const { return name_; }
    Path Source() const { return Locate(name_); }
    Path Locate(const Path& name) const { return sourceRoot_ / name; }

    std::string Read(const Path& file);
    void Write(const Path& name, std::string_view bytes);

    const std::map<std::string, size_t>& Inputs() const { return inputs_; }
    const std::vector<std::string>& Outputs() const { return outputs_; }

private:
    Path sourceRoot_, outputRoot_, name_;
    std::map<std::string, size_t> inputs_;
    std::vector<std::string> outputs_;
};

}  // namespace ember::bake

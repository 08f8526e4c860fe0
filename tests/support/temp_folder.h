#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/files.h"

namespace ember {

/// An empty folder that is removed again, with ways to tamper with what the game puts in it.
class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "emberwake-XXXXXX") { mkdtemp(path_.data()); }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::string& Path() const { return path_; }
    std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

    std::optional<std::string> Read(const std::string& name) const { return ReadFile(PathOf(name)); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(PathOf(name)) << text; }
    void Remove(const std::string& name) const { std::filesystem::remove_all(PathOf(name)); }

    /// Makes writes of one file fail as on a full disk, even for a user whom permissions do not stop.
    void Jam(const std::string& name) const { std::filesystem::create_directory(PathOf(name + ".tmp")); }
    void Unjam(const std::string& name) const { Remove(name + ".tmp"); }

private:
    std::string path_;
};

}  // namespace ember

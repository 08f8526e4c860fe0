/*
 * Turns JSON tables into text with a stable layout, and replaces a set of table files together.
 * TextOf walks a table recursively and asks HoldsRecords whether a node is spread over lines or
 * kept on one. WriteTableFiles works in two passes, first writing all new files, then swapping
 * them in, with one shared way back on failure.
 */
#include "table_text/table_text.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/base/fatal.h"
#include "engine/platform/files.h"

namespace ember {
namespace {

// Looks for an object at any depth below the node; the node itself doesn't count. So {"x": 1} and
// [[1, 2], [3]] hold none, while [[{"x": 1}]] does.
bool HoldsRecords(const TableNode& node) {
    return node.is_structured() && std::any_of(node.begin(), node.end(), [](const TableNode& child) {
               return child.is_object() || HoldsRecords(child);
           });
}

std::string TextOf(const TableNode& node, const std::string& indent) {
    if (!node.is_structured()) return node.dump();
    // Only the outermost call has an empty indent, so the top of a table is spread over lines even
    // when it is plain.
    const bool onLines = indent.empty() || HoldsRecords(node);
    const std::string inner = indent + "  ";

    std::string text;
    for (const auto& child : node.items()) {
        if (!text.empty()) text += onLines ? "," : ", ";
        if (onLines) text += "\n" + inner;
        if (node.is_object()) text += TableNode(child.key()).dump() + ": ";
        text += TextOf(child.value(), inner);
    }
    if (onLines) text += "\n" + indent;
    return node.is_object() ? "{" + text + "}" : "[" + text + "]";
}

}  // namespace

std::string TableText(const TableNode& table) { return TextOf(table, "") + "\n"; }

void WriteTableFiles(const std::string& assetsFolder, const TableFiles& files) {
    namespace fs = std::filesystem;
    // Every file is written beside its old one before any replaces it, and each old one is kept aside until all are
    // replaced, so that a failure at any point leaves all of them as they were.
    std::vector<std::pair<fs::path, fs::path>> written;
    std::vector<fs::path> replaced, keptAside;
    const auto aside = [](const fs::path& path) { return fs::path(path.string() + ".old"); };
    const auto fail = [&](const fs::path& path) {
        std::error_code ignored;
        // The new files must go first, to free the names the old ones return to. Errors are
        // ignored so that one failed step doesn't stop the rest of the undoing.
        for (const fs::path& done : replaced) fs::remove(done, ignored);
        for (const fs::path& old : keptAside) fs::rename(aside(old), old, ignored);
        for (const auto& [next, target] : written) fs::remove(next, ignored);
        Fatal("cannot write {}", path.string());
    };
    for (const auto& [name, text] : files) {
        const std::filesystem::path path = std::filesystem::path(assetsFolder) / name;
        const std::filesystem::path next = path.string() + ".next";
        std::error_code reportedBelow;
        std::filesystem::create_directories(path.parent_path(), reportedBelow);
        if (!ReplaceFile(next, text, /*flush=*/false)) fail(path);
        written.emplace_back(next, path);
    }
    for (const auto& [next, path] : written) {
        std::error_code error;
        if (fs::exists(path, error)) {
            if (!fs::is_regular_file(path, error)) fail(path);
            fs::rename(path, aside(path), error);
            if (error) fail(path);
            // Listed only once the rename has succeeded, so fail never tries to bring back a file
            // that wasn't moved.
            keptAside.push_back(path);
        }
        fs::rename(next, path, error);
        if (error) fail(path);
        replaced.push_back(path);
    }
    std::error_code ignored;
    for (const fs::path& old : keptAside) fs::remove(aside(old), ignored);
}

}  // namespace ember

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

bool HoldsRecords(const TableNode& node) {
    return node.is_structured() && std::any_of(node.begin(), node.end(), [](const TableNode& child) {
               return child.is_object() || HoldsRecords(child);
           });
}

std::string TextOf(const TableNode& node, const std::string& indent) {
    if (!node.is_structured()) return node.dump();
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
    // Every file is written beside its old one before any replaces it, so a failure leaves all of them as they were.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> written;
    const auto fail = [&](const std::filesystem::path& path) {
        std::error_code ignored;
        for (const auto& [next, replaced] : written) std::filesystem::remove(next, ignored);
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
        std::filesystem::rename(next, path, error);
        if (error) fail(path);
    }
}

}  // namespace ember

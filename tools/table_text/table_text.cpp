#include "table_text/table_text.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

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
    for (const auto& [name, text] : files) {
        const std::filesystem::path path = std::filesystem::path(assetsFolder) / name;
        std::error_code reportedBelow;
        std::filesystem::create_directories(path.parent_path(), reportedBelow);
        if (!ReplaceFile(path, text, /*flush=*/false)) Fatal("cannot write {}", path.string());
    }
}

}  // namespace ember

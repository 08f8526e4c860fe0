/*
 * Runs one import from the command line: the settings file is read and parsed, then handed to
 * `ImportTable` inside `ExitStatusOf`, whose result becomes the exit status.
 */
#include "engine/base/fatal.h"
#include "engine/base/json.h"
#include "engine/platform/files.h"
#include "import_table/import.h"

namespace ember {
namespace {

std::string Contents(const char* path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) Fatal("cannot read {}", path);
    return *text;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    using namespace ember;
    return ExitStatusOf("import_table", [&] {
        if (argc != 4 && argc != 5) Fatal("usage: import_table SETTINGS ASSETS_FOLDER TABLE [FILE.csv]");
        const Json settings = Json::Parse(Contents(argv[1]), argv[1]);
        // Without a fourth argument the CSV is null, which makes `ImportTable` fetch the sheet.
        ImportTable(argv[3], settings, argv[2], argc == 5 ? std::optional(Contents(argv[4])) : std::nullopt);
    });
}

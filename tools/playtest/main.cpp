/*
 * Turns a command line into one scripted run: options come as name and value pairs, the script's
 * path comes last. The options are applied and the script is read whole before the game is
 * launched, so a bad argument or an unreadable file costs no launch.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/base/fatal.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace ember {
namespace {

[[noreturn]] void FailWithUsage() {
    Fatal("usage: playtest [--save DIR] [--seed N] [--size WxH] [--now \"MM/dd/yyyy HH:mm:ss\"] SCRIPT");
}

void SetOption(PlaytestOptions& options, std::string_view name, const std::string& value) {
    std::istringstream numbers(value);
    char times = 0;
    if (name == "--save") {
        options.saveFolder = value;
    } else if (name == "--now") {
        options.now = value;
    } else if (name == "--seed") {
        if (!(numbers >> options.seed)) FailWithUsage();
    } else if (name == "--size") {
        numbers >> options.width >> times >> options.height;
        // `times` catches the separator, so `1280x720` reads as 1280, `x`, 720, while `1280*720`
        // and `0x720` end in the usage message.
        if (!numbers || times != 'x' || options.width < 1 || options.height < 1) FailWithUsage();
    } else {
        FailWithUsage();
    }
}

std::string ReadScript(const std::string& path) {
    std::ifstream file(path);
    if (path != "-" && !file) Fatal("cannot read {}", path);
    std::ostringstream text;
    text << (path == "-" ? std::cin : file).rdbuf();
    return text.str();
}

void Run(const std::vector<std::string>& arguments) {
    // Pairs plus the script make an odd count: `--seed 7 run.txt` has 3 and passes. An empty
    // command line has 0 and fails here, before `back()` needs an element.
    if (arguments.size() % 2 == 0) FailWithUsage();
    PlaytestOptions options;
    for (size_t i = 0; i + 1 < arguments.size(); i += 2) SetOption(options, arguments[i], arguments[i + 1]);

    const std::string script = ReadScript(arguments.back());
    Playtest game(options);
    RunScript(game, script);
    game.Quit();
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    return ember::ExitStatusOf("playtest", [&] { ember::Run({argv + 1, argv + argc}); });
}

/*
 * Turns the command line into PreviewOptions in one pass from left to right. A word with a leading
 * dash is an option and may take the next word as its value; of the others the first is the
 * command and the rest are names. Options may stand anywhere, and a repeated one overwrites its
 * earlier value.
 */
#include "preview/options.h"

#include <charconv>

#include "engine/base/fatal.h"

namespace ember {

PreviewOptions ParsePreviewOptions(std::span<const char* const> arguments) {
    PreviewOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view word = arguments[i];
        // Moves i on to the value, so the loop doesn't meet it again as a word. A leading dash is
        // fine here, as in "--travel -3".
        const auto text = [&]() -> std::string_view {
            if (++i == arguments.size()) Fatal("{} needs a value", word);
            return arguments[i];
        };
        const auto number = [&](float least, float most) {
            const std::string_view digits = text();
            float value = 0;
            const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
            // The whole word must be used up, so "8x" is refused. The range test is negated so
            // that NaN fails it too.
            if (error != std::errc() || end != digits.end() || !(value >= least && value <= most)) {
                Fatal("{} needs a number from {} to {}", word, least, most);
            }
            return value;
        };

        if (word == "-o") {
            options.output = text();
        } else if (word == "--skin") {
            options.skin = text();
        } else if (word == "--animation") {
            options.animation = text();
        } else if (word == "--time") {
            options.time = number(0, 600);
        } else if (word == "--zoom") {
            options.zoom = number(0.1f, 8);
        } else if (word == "--frames") {
            options.frames = static_cast<int>(number(1, 120));
        } else if (word == "--travel") {
            options.travel = number(-100, 100);
        } else if (word == "--dark") {
            options.dark = true;
        } else if (word == "--clean") {
            options.clean = true;
        } else if (word.starts_with('-')) {
            Fatal("unknown option {}", word);
        } else if (options.command.empty()) {
            options.command = word;
        } else {
            options.names.emplace_back(word);
        }
    }
    return options;
}

}  // namespace ember

/*
 * Cuts the text of an enum's list into its names, as views into that text.
 */
#include "engine/base/enum.h"

#include <algorithm>

namespace ember {

std::vector<std::string_view> SplitEnumSpelling(std::string_view spelling) {
    constexpr std::string_view kSeparators = ", ";
    std::vector<std::string_view> names;
    for (size_t start = 0; (start = spelling.find_first_not_of(kSeparators, start)) != std::string_view::npos;) {
        // No separator follows the last name, so npos is cut down to the text's size.
        const size_t end = std::min(spelling.find_first_of(kSeparators, start), spelling.size());
        names.push_back(spelling.substr(start, end - start));
        start = end;
    }
    return names;
}

}  // namespace ember

/*
 * Splits CSV text into rows of cells once, in the constructor, and checks cells only when they are
 * read. `Count`, `Share` and `Words` go through `Text`, which checks the bounds, and a bad cell
 * ends in `Fail`, which names it as a spreadsheet does.
 */
#include "import_table/sheet.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <sstream>

#include "engine/base/fatal.h"

namespace ember {
namespace {

// Has no digit for zero, hence the - 1: column 25 is "Z", 26 is "AA" and 27 is "AB".
std::string ColumnName(int column) {
    constexpr int kLetters = 26;
    return (column < kLetters ? "" : ColumnName(column / kLetters - 1)) + static_cast<char>('A' + column % kLetters);
}

template <class T>
bool ParseUpTo(const std::string& text, T most, T& number) {
    // The number must fill the whole cell, so "12x", " 5" and an empty cell are refused.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end && number >= 0 && number <= most;
}

}  // namespace

Sheet::Sheet(std::string_view csv) : rows_{{""}} {
    bool quoted = false;
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (c == '"' && quoted && i + 1 < csv.size() && csv[i + 1] == '"') {
            // A doubled quote inside quotes stands for one.
            rows_.back().back() += c;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            rows_.back().emplace_back();
        } else if (c == '\n' && !quoted) {
            rows_.push_back({""});
        } else if (c != '\r') {
            // Carriage returns are dropped, so both kinds of line ending read alike.
            rows_.back().back() += c;
        }
    }
    // A final line break leaves one blank row, which goes. Then the first row that starts with
    // "End" goes with all below it; without one, nothing more is cut.
    if (rows_.back() == std::vector<std::string>{""}) rows_.pop_back();
    rows_.erase(std::ranges::find_if(rows_, [](const auto& row) { return row.front() == "End"; }), rows_.end());
}

const std::string& Sheet::Text(int row, int column) const {
    if (row >= Rows() || column >= std::ssize(rows_[row])) Fail(row, column, "it is missing");
    return rows_[row][column];
}

int Sheet::Count(int row, int column) const {
    int count = 0;
    if (!ParseUpTo(Text(row, column), std::numeric_limits<int>::max(), count)) {
        Fail(row, column, fmt::format("\"{}\" is not a count", Text(row, column)));
    }
    return count;
}

double Sheet::Share(int row, int column) const {
    double share = 0;
    if (!ParseUpTo(Text(row, column), 1.0, share))
        Fail(row, column, fmt::format("\"{}\" is not from 0 to 1", Text(row, column)));
    return share;
}

std::vector<std::string> Sheet::Words(int row, int column) const {
    std::istringstream text(Text(row, column));
    std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    if (words.empty()) Fail(row, column, "it is empty");
    return words;
}

void Sheet::Fail(int row, int column, std::string_view problem) {
    // Rows count from 0 inside but from 1 in a spreadsheet: row 3, column 27 is "AB4".
    Fatal("cell {}{}: {}", ColumnName(column), row + 1, problem);
}

}  // namespace ember

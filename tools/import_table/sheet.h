#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The rows of a CSV text, up to one that starts with "End". Rows and columns count from 0; a missing or unreadable
/// cell is fatal and named as a spreadsheet names it ("C4").
class Sheet {
public:
    explicit Sheet(std::string_view csv);

    int Rows() const { return static_cast<int>(rows_.size()); }
    const std::string& Text(int row, int column) const;
    /// A whole number, zero or more.
    int Count(int row, int column) const;
    /// From 0 to 1.
    double Share(int row, int column) const;
    /// At least one, set apart by spaces.
    std::vector<std::string> Words(int row, int column) const;

    [[noreturn]] static void Fail(int row, int column, std::string_view problem);

private:
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace ember

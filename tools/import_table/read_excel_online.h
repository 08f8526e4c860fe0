#pragma once

#include <string>

namespace ember::ReadExcelOnline {

/// The CSV export of one sheet of an online spreadsheet. `host` includes the scheme. Fatal when the request fails.
std::string GetTable(const std::string& host, const std::string& documentID, const std::string& sheetName);

}  // namespace ember::ReadExcelOnline

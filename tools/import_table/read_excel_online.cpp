#include "import_table/read_excel_online.h"

#include <curl/curl.h>

#include <memory>

#include "engine/base/fatal.h"

namespace ember::ReadExcelOnline {
namespace {

constexpr long kTimeoutSeconds = 30;

std::string Escaped(CURL* request, const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(request, text.c_str(), 0), curl_free);
    return escaped.get();
}

size_t Collect(char* bytes, size_t, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

std::string GetTable(const std::string& host, const std::string& documentID, const std::string& sheetName) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* request = owner.get();
    if (!request) Fatal("cannot start a web request");
    const std::string address = fmt::format("{}/spreadsheets/d/{}/gviz/tq?tqx=out:csv&sheet={}", host,
                                            Escaped(request, documentID), Escaped(request, sheetName));

    std::string body;
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    if (const CURLcode result = curl_easy_perform(request); result != CURLE_OK)
        Fatal("{}: {}", address, curl_easy_strerror(result));
    return body;
}

}  // namespace ember::ReadExcelOnline

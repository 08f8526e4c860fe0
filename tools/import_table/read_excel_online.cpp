#include "import_table/read_excel_online.h"

#include <curl/curl.h>

#include <memory>
#include <string_view>

#include "engine/base/fatal.h"

namespace ember::ReadExcelOnline {
namespace {

constexpr long kTimeoutSeconds = 30, kMostRedirects = 5;
/// Far more than any sheet of the game's: a longer reply is not a sheet, and an endless one would fill the memory.
constexpr size_t kLargestSheet = 16 << 20;

/// The host setting names a server and nothing more: a path, query or login in it would change what is fetched.
/// Gives it as a scheme, a server and a port.
std::string Server(const std::string& host) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    const auto part = [&](CURLUPart which) {
        char* value = nullptr;
        std::string text = curl_url_get(url.get(), which, &value, 0) == CURLUE_OK && value ? value : "";
        curl_free(value);
        return text;
    };
    const std::string_view given = std::string_view(host).substr(0, host.find_last_not_of('/') + 1);
    if (url && curl_url_set(url.get(), CURLUPART_URL, host.c_str(), 0) == CURLUE_OK) {
        const std::string scheme = part(CURLUPART_SCHEME), port = part(CURLUPART_PORT);
        std::string server = scheme + "://" + part(CURLUPART_HOST) + (port.empty() ? "" : ":" + port);
        if ((scheme == "http" || scheme == "https") && server == given) return server;
    }
    Fatal("host: \"{}\" should be http:// or https://, a server and perhaps a port, and nothing more", host);
}

std::string Escaped(CURL* request, const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(request, text.c_str(), 0), curl_free);
    return escaped.get();
}

/// Taking less than it is given ends the transfer.
size_t Collect(char* bytes, size_t, size_t count, void* into) {
    auto& body = *static_cast<std::string*>(into);
    if (count > kLargestSheet - body.size()) return 0;
    body.append(bytes, count);
    return count;
}

}  // namespace

std::string GetTable(const std::string& host, const std::string& documentID, const std::string& sheetName) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* request = owner.get();
    if (!request) Fatal("cannot start a web request");
    const std::string address = fmt::format("{}/spreadsheets/d/{}/gviz/tq?tqx=out:csv&sheet={}", Server(host),
                                            Escaped(request, documentID), Escaped(request, sheetName));

    std::string body;
    curl_easy_setopt(request, CURLOPT_URL, address.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    if (const CURLcode result = curl_easy_perform(request); result != CURLE_OK) {
        if (result == CURLE_WRITE_ERROR) Fatal("{}: the reply is longer than {} bytes", address, kLargestSheet);
        Fatal("{}: {}", address, curl_easy_strerror(result));
    }
    return body;
}

}  // namespace ember::ReadExcelOnline

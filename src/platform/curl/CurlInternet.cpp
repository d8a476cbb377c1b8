#include "platform/curl/CurlInternet.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstring>

namespace quorvin::net {

namespace {

struct Body {
    std::string text;
    std::size_t limit;
};

std::size_t keep(char* data, std::size_t size, std::size_t count, void* userdata) {
    auto* body = static_cast<Body*>(userdata);
    const std::size_t n = size * count;
    const std::size_t room = body->limit - std::min(body->limit, body->text.size());
    body->text.append(data, std::min(n, room));
    return n <= room ? n : 0;  // past the limit the transfer stops, with what it has
}

std::size_t toFile(char* data, std::size_t size, std::size_t count, void* userdata) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(userdata));
}

std::size_t fromFile(char* buffer, std::size_t size, std::size_t count, void* userdata) {
    return std::fread(buffer, size, count, static_cast<std::FILE*>(userdata));
}

void commonOptions(CURL* c) {
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Quorvin");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
}

}  // namespace

CurlInternet::CurlInternet() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlInternet::~CurlInternet() {
    curl_global_cleanup();
}

std::string CurlInternet::fetch(const std::string& url, int timeoutMs,
                                const std::function<bool()>& keepGoing) {
    CURL* c = curl_easy_init();
    if (!c) return {};
    Body body{{}, kMaxBody};
    commonOptions(c);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &keep);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    // The transfer runs beside the program's events, which go on meanwhile; between two
    // looks at the network (20 ms at most) the caller may end it.
    CURLM* m = curl_multi_init();
    curl_multi_add_handle(m, c);
    int running = 1;
    bool ended = false;
    while (running) {
        if (curl_multi_perform(m, &running) != CURLM_OK) break;
        if (running) curl_multi_poll(m, nullptr, 0, 20, nullptr);
        if (keepGoing && !keepGoing()) {
            ended = true;
            break;
        }
    }
    CURLcode result = CURLE_OK;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m, &left)) {
        if (msg->msg == CURLMSG_DONE) result = msg->data.result;
    }
    curl_multi_remove_handle(m, c);
    curl_multi_cleanup(m);
    curl_easy_cleanup(c);
    const bool cutShort =
        ended || result == CURLE_OPERATION_TIMEDOUT || result == CURLE_WRITE_ERROR;
    return result == CURLE_OK || cutShort ? body.text : std::string();
}

CurlFtp::CurlFtp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlFtp::~CurlFtp() {
    disconnect();
    curl_global_cleanup();
}

void CurlFtp::reset() {
    curl_easy_reset(curl_);
    commonOptions(curl_);
    curl_easy_setopt(curl_, CURLOPT_USERNAME, user_.c_str());
    curl_easy_setopt(curl_, CURLOPT_PASSWORD, password_.c_str());
    curl_easy_setopt(curl_, CURLOPT_FTP_USE_EPSV, 0L);  // passive mode, PASV
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, errors_);
    errors_[0] = 0;
}

bool CurlFtp::perform() {
    const CURLcode result = curl_easy_perform(curl_);
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &lastCode_);
    lastText_ = errors_[0] ? errors_ : (result == CURLE_OK ? "OK" : curl_easy_strerror(result));
    return result == CURLE_OK;
}

std::string CurlFtp::urlOf(const std::string& name, bool directory) const {
    std::string url = "ftp://" + server_ + directory_;
    if (url.back() != '/') url += '/';
    if (!name.empty()) {
        char* escaped = curl_easy_escape(curl_, name.c_str(), static_cast<int>(name.size()));
        url += escaped ? escaped : "";
        curl_free(escaped);
        if (directory) url += '/';
    }
    return url;
}

bool CurlFtp::connect(const std::string& server, const std::string& user,
                      const std::string& password) {
    disconnect();
    curl_ = curl_easy_init();
    if (!curl_) return false;
    server_ = server;
    user_ = user;
    password_ = password;
    directory_ = "/";
    reset();
    curl_easy_setopt(curl_, CURLOPT_URL, urlOf("").c_str());
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    if (!perform()) return false;
    char* entry = nullptr;
    if (curl_easy_getinfo(curl_, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry) {
        directory_ = std::string(entry).substr(0, 260);
    }
    return true;
}

bool CurlFtp::command(const std::vector<std::string>& commands) {
    if (!curl_) return false;
    reset();
    curl_slist* list = nullptr;
    for (const auto& c : commands) list = curl_slist_append(list, c.c_str());
    curl_easy_setopt(curl_, CURLOPT_URL, urlOf("").c_str());
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl_, CURLOPT_QUOTE, list);
    const bool ok = perform();
    curl_slist_free_all(list);
    return ok;
}

bool CurlFtp::changeDirectory(const std::string& name) {
    if (!curl_) return false;
    const std::string before = directory_;
    directory_ =
        name.starts_with("/") ? name : (before.ends_with("/") ? before : before + "/") + name;
    reset();
    curl_easy_setopt(curl_, CURLOPT_URL, urlOf("").c_str());
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    if (perform()) return true;
    directory_ = before;
    return false;
}

bool CurlFtp::createDirectory(const std::string& name) {
    return command({"MKD " + name});
}

bool CurlFtp::removeDirectory(const std::string& name) {
    return command({"RMD " + name});
}

bool CurlFtp::deleteFile(const std::string& name) {
    return command({"DELE " + name});
}

bool CurlFtp::rename(const std::string& from, const std::string& to) {
    return command({"RNFR " + from, "RNTO " + to});
}

bool CurlFtp::send(const std::string& localFile, const std::string& remoteName) {
    if (!curl_) return false;
    std::FILE* in = std::fopen(localFile.c_str(), "rb");
    if (!in) return false;
    reset();
    curl_easy_setopt(curl_, CURLOPT_URL, urlOf(remoteName).c_str());
    curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl_, CURLOPT_READFUNCTION, &fromFile);
    curl_easy_setopt(curl_, CURLOPT_READDATA, in);
    const bool ok = perform();
    std::fclose(in);
    return ok;
}

bool CurlFtp::getFile(const std::string& localFile, const std::string& remoteName) {
    if (!curl_) return false;
    std::FILE* out = std::fopen(localFile.c_str(), "wb");
    if (!out) return false;
    reset();
    curl_easy_setopt(curl_, CURLOPT_URL, urlOf(remoteName).c_str());
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &toFile);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, out);
    const bool ok = perform();
    return std::fclose(out) == 0 && ok;
}

std::vector<std::string> CurlFtp::listFiles() {
    std::vector<std::string> names;
    if (!curl_) return names;
    Body body{{}, CurlInternet::kMaxBody};
    reset();
    curl_easy_setopt(curl_, CURLOPT_URL, urlOf("").c_str());
    curl_easy_setopt(curl_, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &keep);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &body);
    if (!perform()) return names;
    std::size_t start = 0;
    while (start < body.text.size()) {
        std::size_t end = body.text.find('\n', start);
        if (end == std::string::npos) end = body.text.size();
        std::string name = body.text.substr(start, end - start);
        if (!name.empty() && name.back() == '\r') name.pop_back();
        if (const auto nul = name.find('\0'); nul != std::string::npos) name.resize(nul);
        if (!name.empty()) names.push_back(name);
        start = end + 1;
    }
    return names;
}

std::string CurlFtp::lastError() const {
    return "Error " + std::to_string(lastCode_) + ": " + lastText_;
}

void CurlFtp::disconnect() {
    if (curl_) curl_easy_cleanup(curl_);
    curl_ = nullptr;
}

}  // namespace quorvin::net

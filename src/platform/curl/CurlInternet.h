#pragma once

#include <string>

#include "platform/Internet.h"

typedef void CURL;

namespace quorvin::net {

/// Web addresses through libcurl: http, https and ftp only, redirects followed, the agent
/// "Quorvin", and a body kept up to a few megabytes.
class CurlInternet : public Internet {
  public:
    static constexpr std::size_t kMaxBody = 4u << 20;

    CurlInternet();
    ~CurlInternet() override;
    CurlInternet(const CurlInternet&) = delete;
    CurlInternet& operator=(const CurlInternet&) = delete;

    std::string fetch(const std::string& url, int timeoutMs,
                      const std::function<bool()>& keepGoing) override;
};

/// An FTP server through libcurl, in passive mode: one connection kept for the session.
class CurlFtp : public FtpSession {
  public:
    CurlFtp();
    ~CurlFtp() override;
    CurlFtp(const CurlFtp&) = delete;
    CurlFtp& operator=(const CurlFtp&) = delete;

    bool connect(const std::string& server, const std::string& user,
                 const std::string& password) override;
    const std::string& currentDirectory() const override { return directory_; }
    bool changeDirectory(const std::string& name) override;
    bool createDirectory(const std::string& name) override;
    bool removeDirectory(const std::string& name) override;
    bool send(const std::string& localFile, const std::string& remoteName) override;
    bool getFile(const std::string& localFile, const std::string& remoteName) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool deleteFile(const std::string& name) override;
    std::vector<std::string> listFiles() override;
    std::string lastError() const override;
    void disconnect() override;

  private:
    /// The address of a name in the current directory ("" for the directory itself).
    std::string urlOf(const std::string& name, bool directory = false) const;
    /// Runs commands on the server after logging in, over the kept connection.
    bool command(const std::vector<std::string>& commands);
    bool perform();
    void reset();

    CURL* curl_ = nullptr;
    std::string server_, user_, password_, directory_ = "/";
    long lastCode_ = 0;
    std::string lastText_;
    char errors_[256] = {};
};

}  // namespace quorvin::net

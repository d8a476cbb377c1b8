#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvin {

/// The network: web addresses read as text, and an FTP server worked file by file. The
/// program names the agent "Quorvin"; transfers are passive FTP.
class Internet {
  public:
    virtual ~Internet() = default;
    /// The body an address answers with (an error page's too), read until it ends, until
    /// timeoutMs have passed (what arrived by then) or up to a few megabytes; empty when the
    /// address cannot be opened. keepGoing runs now and then, so that the program stays
    /// alive; when it answers false the transfer ends at once (with what arrived so far).
    virtual std::string fetch(const std::string& url, int timeoutMs,
                              const std::function<bool()>& keepGoing) = 0;
};

/// One FTP server's session. Every operation returns whether the server agreed; the last
/// response says why not.
class FtpSession {
  public:
    virtual ~FtpSession() = default;
    virtual bool connect(const std::string& server, const std::string& user,
                         const std::string& password) = 0;
    virtual const std::string& currentDirectory() const = 0;
    virtual bool changeDirectory(const std::string& name) = 0;
    virtual bool createDirectory(const std::string& name) = 0;
    virtual bool removeDirectory(const std::string& name) = 0;
    virtual bool send(const std::string& localFile, const std::string& remoteName) = 0;
    virtual bool getFile(const std::string& localFile, const std::string& remoteName) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool deleteFile(const std::string& name) = 0;
    virtual std::vector<std::string> listFiles() = 0;
    /// "Error " + the last response code + ": " + the last response text.
    virtual std::string lastError() const = 0;
    virtual void disconnect() = 0;
};

}  // namespace quorvin

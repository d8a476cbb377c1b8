#pragma once

#include <string>

namespace quorvin {

class EventLoop;
class Internet;
class ControlsState;
class WindowState;

/// Reads a web address as text for the program, over the network interface: the address
/// gets "http://" when it names no scheme and is not a bare IPv4 address, the hourglass shows
/// while it reads, and the text comes back without surrounding blanks (empty on failure).
/// The program's events run meanwhile; once they have closed the program the read ends.
class WebClient {
  public:
    WebClient(Internet& net, ControlsState& controls, const WindowState& window, EventLoop& loop)
        : net_(net), controls_(controls), window_(window), loop_(loop) {}

    static std::string withScheme(const std::string& address);
    static bool isDottedIPv4(const std::string& address);
    std::string openUrl(const std::string& address, int timeoutMs);

  private:
    Internet& net_;
    ControlsState& controls_;
    const WindowState& window_;
    EventLoop& loop_;
};

}  // namespace quorvin

#include "core/net/WebClient.h"

#include "core/state/ControlsState.h"
#include "core/base/Text.h"
#include "core/state/WindowState.h"
#include "platform/EventLoop.h"
#include "platform/Internet.h"

namespace quorvin {

bool WebClient::isDottedIPv4(const std::string& address) {
    const auto parts = text::split(address, ".");
    if (parts.size() != 4) return false;
    for (const auto& p : parts) {
        if (p.empty() || p.size() > 3 || p.find_first_not_of("0123456789") != std::string::npos)
            return false;
        if (std::stoi(p) > 255) return false;
    }
    return true;
}

std::string WebClient::withScheme(const std::string& address) {
    // An address that names its scheme keeps it ("https://..." stays as it is).
    const auto colon = address.find("://");
    const bool hasScheme =
        colon != std::string::npos && colon > 0 &&
        address.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+.-") >= colon;
    if (hasScheme || isDottedIPv4(address)) return address;
    return "http://" + address;
}

std::string WebClient::openUrl(const std::string& address, int timeoutMs) {
    controls_.setBusy(true);
    // A program that closed meanwhile (its window, or a signal) waits for no server.
    const std::string body = net_.fetch(withScheme(address), timeoutMs, [this] {
        loop_.processEvents();
        return !window_.unloaded();
    });
    controls_.setBusy(false);
    return text::trim(body);
}

}  // namespace quorvin

#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace quorvin {

class Dialogs;
class ErrorLog;
class EventLoop;
class Internet;
class ControlsState;
class WindowState;
class Settings;
struct ProgramInfo;

/// The settings key of the update server's folder ("https://host/quorvin/"); empty (the
/// default) means there is none: no reminder, and the updates window says so.
inline constexpr const char* kUpdateAddressKey = "UpdateAddress";

/// The update check: the start-up reminder after two calendar months, and the updates
/// window's rules, which read the latest build from the server and offer its download.
class UpdateCheck {
  public:
    struct Parts {
        ControlsState& controls;  ///< the hourglass while the server is asked
        const WindowState& window;
        Settings& settings;
        Dialogs& dialogs;
        EventLoop& loop;
        ErrorLog& log;
        const ProgramInfo& info;
    };
    /// net is the network to read from; none: every check finds nothing.
    UpdateCheck(Parts parts, Internet* net) : p_(parts), net_(net) {}

    /// The build a server text names: its first three characters after the blanks around it,
    /// or "N/A" when they are not a number.
    static std::string buildOf(const std::string& serverText);
    /// Whether the server text names a build above the program's own. Any text can come
    /// back, an error page or bytes that only look like a number (".5", "1e9"): none ends
    /// the program.
    static bool offersNewer(const std::string& serverText);
    /// Whether a reminder is due: the stored date plus two calendar months is on or before
    /// today. An empty or unreadable date is today's.
    static bool reminderDue(const std::string& lastCheck, std::time_t now);

    /// Start-up's reminder: asks whether to check when the last check is two months back.
    void checkForUpdates();

    // The updates window.
    bool isOpen() const { return open_; }
    const std::string& caption() const { return caption_; }
    const std::string& display() const { return display_; }
    bool downloadEnabled() const { return downloadEnabled_; }
    void open();
    void updatesPage();
    void download();
    /// Any way of closing: "LastCheck" becomes today.
    void close();

    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

  private:
    std::string address() const;
    void changed() const;

    Parts p_;
    Internet* net_;
    std::function<void()> listener_;
    bool open_ = false, downloadEnabled_ = false;
    std::string caption_, display_;
};

}  // namespace quorvin

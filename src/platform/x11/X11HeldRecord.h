#pragma once

#include <array>
#include <bitset>
#include <string>

// Xlib's display type, declared here so that this header does not bring in Xlib's macros.
typedef struct _XDisplay Display;

namespace quorvin::x11 {

/// What the program holds down (keys, buttons) and which spare keys it has bound, kept in a
/// small file of its own mapped into memory (a note costs no system call), so that what a
/// crash or SIGKILL leaves behind is undone by the next start of the program on the same
/// display. A key let go counts as held until the release has been sent to the server; a
/// spare key counts as bound to both its old and its new characters while a change of it is
/// on its way. The file is locked while its process lives.
class X11HeldRecord {
  public:
    /// A spare key's keysyms as the core map lists them: two levels of four groups.
    using Syms = std::array<unsigned long, 8>;

    /// Undoes what the records of ended processes on this display hold (releases the keys
    /// and buttons, empties the spare keys that still carry what they were bound to), then
    /// starts this process's record in the folder; without a folder nothing is recorded.
    X11HeldRecord(Display* display, const std::string& folder);
    ~X11HeldRecord();
    X11HeldRecord(const X11HeldRecord&) = delete;
    X11HeldRecord& operator=(const X11HeldRecord&) = delete;

    /// Before a key or button goes down.
    void pressKey(unsigned keycode);
    void pressButton(unsigned button);
    /// After its release was queued: it still counts until flushed().
    void releaseKey(unsigned keycode);
    void releaseButton(unsigned button);
    /// Everything queued so far has been sent to the server.
    void flushed();
    /// Before a spare key is bound to syms (all NoSymbol: emptied).
    void binding(unsigned keycode, const Syms& syms);
    /// The changes of the spare keys have reached the server.
    void bindingsDone();
    /// Lets go of every key and button still held, as at the end of the program.
    void releaseHeld(Display* display);

    /// The runtime folder ($XDG_RUNTIME_DIR), else a folder of the user's own in the
    /// temporary folder, made for it; empty when there is none that is safe to use.
    static std::string defaultFolder();

    /// Undoes the record open at fd when no living process holds its lock and it is still
    /// the file at path (not one another start has undone and removed meanwhile), removes
    /// it, and closes fd.
    static void undoIfEnded(Display* display, const std::string& path, int fd);

    struct Page;

  private:
    void open(const std::string& folder, const std::string& prefix);

    Page* page_ = nullptr;
    int fd_ = -1;
    std::string path_;
    std::bitset<256> keys_;      // held now, releases queued included until flushed
    std::bitset<256> changing_;  // spare keys whose change is on its way
    unsigned buttons_ = 0;
    bool releasesQueued_ = false;
};

}  // namespace quorvin::x11

#pragma once

#include <chrono>

// Xlib's display type, declared here so that this header does not bring in Xlib's macros.
typedef struct _XDisplay Display;

namespace quorvin::x11 {

/// Tells when the program that gets the typed keys has read them. A program reads the
/// keyboard map again when told that it changed, at its own pace, and translates a key with
/// the map it read last: a spare key bound for a burst must keep its character until the
/// receiver has read the keys typed with it, or they arrive as nothing or as another
/// character. The window with the focus is asked to answer the window manager's ping, which
/// it does once it has handled every event before it; a window that does not answer pings
/// is given the hold time after the server has handled the keys, and so is a window of this
/// process: it would answer only once the wait is over.
class X11KeyReaders {
  public:
    using Clock = std::chrono::steady_clock;
    /// How long the keys of a burst keep their binding at least, and the most a window that
    /// does not answer pings is given to read them.
    static constexpr std::chrono::milliseconds kHold{1000};
    /// The most a window that answers pings is waited for (it may hang).
    static constexpr std::chrono::milliseconds kMostWait{5000};

    explicit X11KeyReaders(Display* display);
    ~X11KeyReaders();
    X11KeyReaders(const X11KeyReaders&) = delete;
    X11KeyReaders& operator=(const X11KeyReaders&) = delete;

    /// The keys sent so far are to be read: waits until the server has handled them (and so
    /// queued their events for the receiver) and asks the window with the focus to answer.
    void mark();
    /// Whether the receiver has read the keys sent before the last mark, and at least
    /// atLeast has passed since it; true when nothing was marked.
    bool haveRead(std::chrono::milliseconds atLeast);
    /// Waits until haveRead(atLeast).
    void waitUntilRead(std::chrono::milliseconds atLeast);
    /// Whether the last mark asked the window with the focus to answer; when not, the hold
    /// time is waited.
    bool askedFocus() const { return asked_; }

  private:
    bool openPinger();
    /// The window with the focus, or the top-level window it is in, when it answers pings.
    unsigned long pingableFocus();
    bool answersPing(unsigned long window);
    /// Whether the window says it belongs to this process (its _NET_WM_PID).
    bool isOwn(unsigned long window);
    void readAnswers();
    void stopListening();

    Display* display_;
    Display* pinger_ = nullptr;  // a connection of its own, listening to the root's events
    unsigned long protocolsAtom_ = 0, pingAtom_ = 0;
    bool marked_ = false;
    Clock::time_point markedAt_;
    bool asked_ = false;        // whether the window with the focus was asked to answer
    unsigned long pinged_ = 0;  // the window asked, until it answers
    long token_ = 0;            // told apart from the window manager's pings
};

}  // namespace quorvin::x11

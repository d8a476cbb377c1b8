#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../unit/Fixture.h"
#include "app/ProgramGraph.h"
#include "platform/x11/X11Desktop.h"
#include "playback/Playback.h"

namespace quorvin::test {

/// The logging test client in a window of its own.
class TestClient {
  public:
    TestClient(const std::string& title, Rect place);
    ~TestClient();
    std::vector<std::string> lines() const;
    /// Lines that start with prefix, in order.
    std::vector<std::string> lines(const std::string& prefix) const;
    /// Polls until pick is true (at most about 5 s); false when it never was.
    bool waitFor(const std::function<bool()>& pick) const;
    bool running();
    const std::string& title() const { return title_; }

  private:
    std::string title_;
    TempDir dir_;
    std::string log_;
    pid_t pid_ = -1;
};

/// The x11 back end on the display of the test run, with playback over it (time and
/// dialogs are simulated, the desktop is real).
class X11Test : public ::testing::Test {
  protected:
    X11Test();
    /// A client window, shown and known to the window manager.
    std::unique_ptr<TestClient> client(const std::string& title, Rect place);
    WindowId windowOf(const TestClient& c);
    /// The middle of a client's window on the screen.
    Point centreOf(const TestClient& c);
    /// Standard output of a shell command.
    static std::string run(const std::string& command);
    static void settle();

    std::unique_ptr<X11Desktop> desktop;
    TempDir dir;
    sim::SimPlatform sim;
    NoStartupPanels panels;
    ProgramGraph graph;
    Program& program;
    Playback* playback;  ///< on the real desktop; none without an X display
};

}  // namespace quorvin::test

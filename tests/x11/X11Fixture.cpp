#include "X11Fixture.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

extern char** environ;

namespace quorvin::test {

TestClient::TestClient(const std::string& title, Rect place) : title_(title) {
    log_ = dir_.file("events.log");
    const std::string args[] = {QUORVIN_TEST_CLIENT,
                                title,
                                std::to_string(place.left),
                                std::to_string(place.top),
                                std::to_string(place.width()),
                                std::to_string(place.height()),
                                log_};
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn(&pid_, QUORVIN_TEST_CLIENT, nullptr, nullptr, argv.data(), environ);
}

TestClient::~TestClient() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool TestClient::running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
    return pid_ > 0;
}

std::vector<std::string> TestClient::lines() const {
    const std::string all = readFile(log_);
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < all.size()) {
        const auto end = all.find('\n', start);
        if (end == std::string::npos) break;
        out.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::vector<std::string> TestClient::lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : lines()) {
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
}

bool TestClient::waitFor(const std::function<bool()>& pick) const {
    for (int i = 0; i < 250; ++i) {
        if (pick()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return pick();
}

X11Test::X11Test()
    : desktop(X11Desktop::open()),
      sim(dir.path()),
      graph(Platform{sim.loop, sim.dialogs, sim.system, sim.hooks}, dir.path(), desktop.get(),
            panels),
      program(graph.program),
      playback(graph.playback.get()) {}

void X11Test::settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

std::unique_ptr<TestClient> X11Test::client(const std::string& title, Rect place) {
    auto c = std::make_unique<TestClient>(title, place);
    const bool shown = c->waitFor([&] {
        const WindowId w = desktop->findWindow(title);
        return w != 0 && desktop->windowRect(w) && desktop->foregroundWindow() == w;
    });
    EXPECT_TRUE(shown) << "the test client '" << title << "' did not come up";
    settle();
    return c;
}

WindowId X11Test::windowOf(const TestClient& c) {
    return desktop->findWindow(c.title());
}

Point X11Test::centreOf(const TestClient& c) {
    const std::optional<Rect> frame = desktop->windowRect(windowOf(c));
    EXPECT_TRUE(frame);
    const Rect r = frame.value_or(Rect{});
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string X11Test::run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

}  // namespace quorvin::test

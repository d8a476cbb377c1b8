// The network back end against real servers on loopback (started by run.sh): the web
// server, one that never answers, and an FTP server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../unit/Fixture.h"
#include "core/state/ControlsState.h"
#include "core/state/RunButtonsState.h"
#include "core/net/WebClient.h"
#include "core/state/WindowState.h"
#include "platform/curl/CurlInternet.h"
#include "platform/sim/SimEventLoop.h"

namespace quorvin::test {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string web(const std::string& path) {
    return "http://127.0.0.1:" + env("QUORVIN_HTTP_PORT") + path;
}

class NetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (env("QUORVIN_HTTP_PORT").empty()) GTEST_SKIP() << "run through tests/net/run.sh";
    }
    std::string fetch(const std::string& url, int timeoutMs = 5000) {
        return net.fetch(url, timeoutMs, [this] {
            ++waits;
            return true;
        });
    }
    net::CurlInternet net;
    int waits = 0;
};

TEST_F(NetTest, AWebAddressAnswersWithItsTextAndAnErrorPageWithItsOwn) {
    EXPECT_EQ(fetch(web("/CurVersion.txt")), "124\r\n");
    const std::string missing = fetch(web("/no-such-file.txt"));
    EXPECT_NE(missing.find("404"), std::string::npos) << missing;  // the error page's text
    EXPECT_EQ(fetch("http://127.0.0.1:1/CurVersion.txt"), "");     // nothing listens there
    EXPECT_GT(waits, 0);  // the program's events ran while it waited
}

TEST_F(NetTest, TheProgramsReaderAddsTheSchemeAndShowsTheHourglass) {
    RunMode mode;
    RunButtonsState runButtons(mode);
    ControlsState controls(runButtons);
    WindowState window;
    sim::SimEventLoop loop;
    std::vector<bool> busy;
    controls.setListener([&](StatePart a) {
        if (a == StatePart::Frames) busy.push_back(controls.busy());
    });
    WebClient client(net, controls, window, loop);
    EXPECT_EQ(client.openUrl("127.0.0.1:" + env("QUORVIN_HTTP_PORT") + "/CurVersion.txt", 5000),
              "124\r\n");
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

// The updates window's check, over the real network back end and server.
struct CurlNetwork {
    net::CurlInternet internet;
};
class UpdatesOverTheNetTest : protected CurlNetwork, public ProgramTest {
  protected:
    UpdatesOverTheNetTest() : ProgramTest(false, false, &internet) {}
};

TEST_F(UpdatesOverTheNetTest, TheWindowReadsTheServersBuild) {
    if (env("QUORVIN_HTTP_PORT").empty()) GTEST_SKIP() << "run through tests/net/run.sh";
    program.settings.write("UpdateAddress", "127.0.0.1:" + env("QUORVIN_HTTP_PORT") + "/");
    graph.updates.open();
    EXPECT_TRUE(graph.updates.downloadEnabled());
    EXPECT_EQ(graph.updates.display(),
              "There is an update available!\r\nPress download button to download build 124");
    graph.updates.close();
    program.settings.write("UpdateAddress", "127.0.0.1:" + env("QUORVIN_HTTP_PORT") + "/none/");
    graph.updates.open();  // a 404 page is judged like any text
    EXPECT_EQ(graph.updates.display(), "No updates available at this time.");
}

TEST_F(NetTest, ABigReplyIsCutAtTheLimit) {
    EXPECT_EQ(fetch(web("/big.txt")).size(), net::CurlInternet::kMaxBody);
}

TEST_F(NetTest, AServerThatNeverAnswersEndsAtTheTimeOut) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(fetch("http://127.0.0.1:" + env("QUORVIN_SILENT_PORT") + "/x", 700), "");
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    EXPECT_GE(ms, 650);
    EXPECT_LT(ms, 5000);  // it ended, it did not hang
}

TEST_F(NetTest, TheCallerEndsATransferToAServerThatNeverAnswers) {
    const auto start = std::chrono::steady_clock::now();
    int asked = 0;
    const std::string url = "http://127.0.0.1:" + env("QUORVIN_SILENT_PORT") + "/x";
    EXPECT_EQ(net.fetch(url, 60000, [&asked] { return ++asked < 5; }), "");
    EXPECT_EQ(asked, 5);  // not asked again once it said stop
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    EXPECT_LT(ms, 30000);  // it ended when told, long before its time-out
}

TEST_F(NetTest, TheFtpOperationsWorkAServer) {
    namespace fs = std::filesystem;
    const fs::path root = env("QUORVIN_FTP_ROOT");
    const fs::path local = fs::temp_directory_path() / "quorvin-ftp-test.txt";
    std::ofstream(local) << "hello ftp";
    net::CurlFtp ftp;
    ASSERT_TRUE(ftp.connect("127.0.0.1:" + env("QUORVIN_FTP_PORT"), "tester", "secret"))
        << ftp.lastError();
    EXPECT_EQ(ftp.currentDirectory(), "/");
    EXPECT_TRUE(ftp.createDirectory("inbox")) << ftp.lastError();
    EXPECT_TRUE(fs::is_directory(root / "inbox"));
    EXPECT_TRUE(ftp.changeDirectory("inbox")) << ftp.lastError();
    EXPECT_TRUE(ftp.send(local.string(), "a.txt")) << ftp.lastError();
    EXPECT_TRUE(fs::exists(root / "inbox" / "a.txt"));
    EXPECT_TRUE(ftp.rename("a.txt", "b.txt")) << ftp.lastError();
    EXPECT_EQ(ftp.listFiles(), std::vector<std::string>{"b.txt"});
    const fs::path back = local.string() + ".back";
    EXPECT_TRUE(ftp.getFile(back.string(), "b.txt")) << ftp.lastError();
    std::stringstream got;
    got << std::ifstream(back).rdbuf();
    EXPECT_EQ(got.str(), "hello ftp");
    EXPECT_TRUE(ftp.deleteFile("b.txt")) << ftp.lastError();
    EXPECT_FALSE(ftp.deleteFile("b.txt"));
    EXPECT_NE(ftp.lastError().find("Error 550"), std::string::npos) << ftp.lastError();
    EXPECT_TRUE(ftp.changeDirectory("/"));
    EXPECT_TRUE(ftp.removeDirectory("inbox")) << ftp.lastError();
    EXPECT_FALSE(fs::exists(root / "inbox"));
    ftp.disconnect();
    EXPECT_FALSE(ftp.changeDirectory("/"));
    fs::remove(local);
    fs::remove(back);
}

TEST_F(NetTest, AWrongPasswordIsRefused) {
    net::CurlFtp ftp;
    EXPECT_FALSE(ftp.connect("127.0.0.1:" + env("QUORVIN_FTP_PORT"), "tester", "wrong"));
    EXPECT_NE(ftp.lastError().find("Error 530"), std::string::npos) << ftp.lastError();
}

}  // namespace
}  // namespace quorvin::test
